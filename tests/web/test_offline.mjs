// The page kept by the browser, in Chromium: the page installs as an app that opens in its
// language; a new version on the server takes the place of the kept one at the next visit, and
// the page says so; a new version that arrives broken leaves the kept one whole, which then opens
// without the network; and where the browser keeps nothing (no service worker, its script missing,
// a full disk), the page runs from the network as before, with no error. A browser too old for the
// program is told what it needs. The lesson played without the network is test_page.mjs's offline
// run.
//   node test_offline.mjs WEB_FOLDER
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { ChromiumBrowser } from "./devtools.mjs";
import { serveFolder } from "./static-server.mjs";

const [folder] = process.argv.slice(2);

// Every wait is for something the page shows or does, with one time limit.
async function until(what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const value = await test().catch(() => false);  // a page on its way answers with an error
    if (value) return value;
    await new Promise(resolve => setTimeout(resolve, 50));  // the next look
  }
  throw new Error(`timed out waiting for ${what}`);
}

let failures = 0;
function check(condition, message) {
  console.log(`${condition ? "ok  " : "FAIL"} ${message}`);
  if (!condition) ++failures;
}

// ---- The versions a server may hold next: the built folder's copies ----
// A version's service worker is told apart by its version line; it checks each file it keeps
// against the SHA-256 it holds. `rebuilt` files change with their SHA-256, `damaged` ones on the
// server alone.
const sha256 = bytes => createHash("sha256").update(bytes).digest("hex");
const scratch = mkdtempSync(join(tmpdir(), "caloriva-offline-"));
function nextVersion(name, { rebuilt = {}, damaged = {} }) {
  const copy = join(scratch, name);
  cpSync(folder, copy, { recursive: true });
  const workerFile = join(copy, "service-worker.js");
  const worker = readFileSync(workerFile, "utf8");
  let versioned = worker.replace(/^const version = "([^"]*)";$/m, `const version = "$1 ${name}";`);
  if (versioned === worker) throw new Error("service-worker.js has no version line");
  for (const [file, bytes] of Object.entries(rebuilt)) {
    versioned = versioned.replace(sha256(readFileSync(join(folder, file))), sha256(bytes));
  }
  writeFileSync(workerFile, versioned);
  for (const [file, bytes] of Object.entries({ ...rebuilt, ...damaged })) {
    writeFileSync(join(copy, file), bytes);
  }
  return copy;
}
// The next version's page tells itself apart by its title.
const builtPage = readFileSync(join(folder, "index.html"), "utf8");
const next = nextVersion("next", { rebuilt: {
  "index.html": builtPage.replace("<title>Caloriva</title>", "<title>Caloriva next</title>") } });
// A version whose .wasm the server holds only half of (its upload cut short), sent with that
// half's length: nothing in the answer itself shows it.
const wasm = readFileSync(join(folder, "caloriva.wasm"));
const broken = nextVersion("broken", {
  damaged: { "caloriva.wasm": wasm.subarray(0, wasm.length >> 1) } });

// ---- What the page shows and keeps ----
const runs = "caloriva.state === 'running' && caloriva.fitted";
const kept = `navigator.serviceWorker.getRegistration()
    .then(registration => registration?.active?.state === "activated")`;
const keptCaches = `caches.keys().then(names => Promise.all(names.map(async name => ({ name,
    files: (await (await caches.open(name)).keys()).map(({ url }) => new URL(url).pathname) }))))`;
const updated = `document.getElementById("updated")`;
const line = `getComputedStyle(${updated}).display === "block" && ${updated}.textContent`;
const noWorker = "navigator.serviceWorker.getRegistration().then(registration => !registration)";
// The page's errors, and its unhandled rejections, which the driver reports as exceptions.
const errors = page => page.console.filter(entry => /error|exception|abort/i.test(entry));

const browser = await ChromiumBrowser.launch({ width: 1400, height: 950 });
const sites = [];
try {
  // ---- A first visit keeps the page; the next version replaces it; a broken one does not ----
  const site = await serveFolder(folder);
  sites.push(site);
  const page = await browser.newPage();
  const address = `${site.origin}/index.html?lang=en`;
  await page.open(address);
  await until("the page to run", () => page.evaluate(runs), 120);
  await until("the page's files kept by its worker", () => page.evaluate(kept));
  const asked = [...new Set(site.requests)].filter(path => path !== "/service-worker.js");
  const [first] = await page.evaluate(keptCaches);
  check(asked.every(path => first?.files.includes(path)),
        `every file the page loaded is kept (${first?.files.length} kept, ${asked.length} loaded)`);

  const app = await page.appManifest();
  const start = app.manifest && new URL(app.manifest.start_url, app.url);
  check(start?.search === "?lang=en" && app.manifest.display === "standalone",
        `the app opens standalone in the page's language (${start})`);
  check(app.installabilityErrors.length === 0,
        `the browser can install the page (${app.installabilityErrors.join(", ") || "no fault"})`);

  site.folder = next;
  await page.open(address);
  await until("the kept page to run", () => page.evaluate(runs), 120);
  check(await page.evaluate("document.title") === "Caloriva",
        "the next visit opens the kept version at once");
  const said = await until("the line saying a new version is installed", () =>
      page.evaluate(line));
  check(said === "A new version of the simulator has been installed.", `the line says "${said}"`);
  const afterUpdate = await page.evaluate(keptCaches);
  check(afterUpdate.length === 1 && afterUpdate[0].name.includes(" next ") &&
        afterUpdate[0].files.length === first.files.length,
        `the new version is kept whole in place of the old (${afterUpdate.map(c => c.name)})`);
  await page.open(address);
  await until("the new version to run", () => page.evaluate(runs), 120);
  check(await page.evaluate("document.title") === "Caloriva next" &&
        await page.evaluate(`getComputedStyle(${updated}).display`) === "none",
        "the visit after opens the new version, without the line");

  site.folder = broken;
  site.requests = [];
  await page.open(address);
  await until("the kept page to run", () => page.evaluate(runs), 120);
  // The page was served from what was kept: the .wasm asked of the server is the broken
  // version's, which its worker fetched and refused.
  await until("the broken version refused", async () =>
      site.requests.includes("/caloriva.wasm") && await page.evaluate(`navigator.serviceWorker
        .getRegistration().then(registration => !registration.installing &&
                                                !registration.waiting)`));
  const afterBroken = await page.evaluate(keptCaches);
  check(afterBroken.length === 1 && afterBroken[0].name === afterUpdate[0].name &&
        afterBroken[0].files.length === first.files.length &&
        await page.evaluate(`getComputedStyle(${updated}).display`) === "none",
        "a new version half on the server leaves the kept one whole, and the page silent " +
        `(${afterBroken.map(c => `${c.name}: ${c.files.length} files`)})`);
  site.offline = true;
  await page.setOffline(true);
  // At the folder's own address, as a teacher may give it.
  await page.open(`${site.origin}/?lang=en`);
  const offline = await until("the kept page to run without the network", () =>
      page.evaluate(`${runs} && document.title`), 120).catch(() => "");
  check(offline === "Caloriva next", "without the network, the kept version opens and runs");
  check(errors(page).length === 0, `no error in the page: ${errors(page).join(" | ")}`);

  // ---- Where the browser keeps nothing, the page runs from the network as before ----
  const onlineOnly = "Caloriva runs from the network only";
  const cases = {
    "a browser without service workers (a page served over http)": async (page, site) => {
      await page.beforeEachDocument("delete Navigator.prototype.serviceWorker;");
      await page.open(`${site.origin}/index.html`);
      return until("the page's line in the console", async () =>
          page.console.some(entry => entry.includes(onlineOnly)));
    },
    "the worker's script missing on the server": async (page, site) => {
      site.missing.add("/service-worker.js");
      await page.open(`${site.origin}/index.html`);
      await until("the page's line in the console", async () =>
          page.console.some(entry => entry.includes(onlineOnly)));
      return page.evaluate(noWorker);
    },
    "a full disk": async (page, site) => {
      await page.limitStorage(site.origin, 1 << 20);
      await page.open(`${site.origin}/index.html`);
      // The worker asked for the .wasm after the page did, and could not keep it.
      await until("the worker's try", async () =>
          site.requests.filter(path => path === "/caloriva.wasm").length >= 2 &&
          await page.evaluate(noWorker));
      return (await page.evaluate(keptCaches)).length === 0;
    },
  };
  for (const [fault, run] of Object.entries(cases)) {
    const site = await serveFolder(folder);
    sites.push(site);
    const page = await browser.newPage();
    const keptNothing = await run(page, site).catch(() => false);
    const ran = await until("the page to run", () => page.evaluate(runs), 120).catch(() => false);
    check(keptNothing && ran && errors(page).length === 0,
          `with ${fault}, the page runs and keeps nothing, with no error` +
          (errors(page).length ? `: ${errors(page).join(" | ")}` : ""));
  }

  // ---- A browser older than WebAssembly's exceptions is told what it needs, and loads nothing ----
  {
    const site = await serveFolder(folder);
    sites.push(site);
    const page = await browser.newPage();
    await page.beforeEachDocument("WebAssembly.validate = () => false;");
    await page.open(`${site.origin}/index.html?lang=en`);
    const needs = "Caloriva needs a browser that knows WebAssembly and WebGL.";
    const status = "document.getElementById('status').textContent";
    await until("the page's sentence", async () => await page.evaluate(status) === needs, 20)
      .catch(() => {});
    const said = await page.evaluate(status);
    check(said === needs && !site.requests.includes("/caloriva.wasm"),
          `a browser without WebAssembly's exceptions is told "${said}", and loads nothing`);
  }
} catch (error) {
  console.log(`FAIL ${error.message}`);
  ++failures;
} finally {
  await browser.close();
  for (const site of sites) site.close();
  rmSync(scratch, { recursive: true, force: true });
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
