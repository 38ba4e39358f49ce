// The page as a screen reader meets it in Firefox on Linux, through AT-SPI: the run and checks of
// test_page_accessibility (screen_reader.mjs), with the tree read as a screen reader reads it, by
// pyatspi (tests/atspi_tree.py) on an accessibility bus of the test's own. Prints the tree,
// abridged.
//   node --experimental-websocket test_page_accessibility_firefox.mjs WEB_FOLDER REFERENCE_FOLDER
import { execFile, spawn, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { FirefoxBrowser } from "./firefox.mjs";
import { readPage } from "./screen_reader.mjs";
import { serveFolder } from "./static-server.mjs";

const [folder, references] = process.argv.slice(2);
const atspiTree = join(dirname(fileURLToPath(import.meta.url)), "..", "atspi_tree.py");

// First in a session bus of its own, so that neither the accessibility bus nor a screen reader
// of the desktop's is seen or disturbed; GNOME_ACCESSIBILITY has Firefox give its tree from the
// start rather than once a screen reader first asks.
if (process.env.CALORIVA_ATSPI_SESSION !== "1") {
  const runtime = mkdtempSync(join(tmpdir(), "caloriva-atspi-"));
  const { status, error } = spawnSync("dbus-run-session", [
    "--", process.execPath, ...process.execArgv, fileURLToPath(import.meta.url), folder,
    references,
  ], {
    stdio: "inherit",
    env: { ...process.env, CALORIVA_ATSPI_SESSION: "1", GNOME_ACCESSIBILITY: "1",
           XDG_RUNTIME_DIR: runtime },
  });
  rmSync(runtime, { recursive: true, force: true });
  if (error) console.log(`FAIL dbus-run-session: ${error.message}`);
  process.exit(status ?? 1);
}

// The bus and its readers find each other through the session bus alone: with no DISPLAY, the
// launcher marks no X server's root window, not even the desktop's the test was started from.
const { DISPLAY, ...environment } = process.env;
const launcher = spawn("/usr/libexec/at-spi-bus-launcher", ["--launch-immediately"],
                       { stdio: "ignore", env: environment });
// The page's named nodes as pyatspi reads them, in Firefox's document alone.
const run = promisify(execFile);
async function readTree() {
  const { stdout } = await run("/usr/bin/python3", [atspiTree, "json", "Firefox", "document web"],
                               { env: environment, timeout: 20_000 });
  return JSON.parse(stdout);
}

const site = await serveFolder(folder);
let failures = 1;
try {
  const browser = await FirefoxBrowser.launch({ width: 1400, height: 950 });
  try {
    const page = await browser.newPage();
    failures = await readPage(page, site, references, "atspi", readTree);
  } finally {
    await browser.close();
  }
} finally {
  site.close();
  launcher.kill();
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
