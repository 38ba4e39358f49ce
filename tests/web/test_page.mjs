// The page in a real browser: headless Chromium opens the built folder from a local server, and a
// user's clicks and keys play the scenario that tests/test_page_scenario.cpp plays on the desktop.
// The copied table must be that run's byte for byte, the graph its pixel for pixel; "Quitter"
// must end the program with the page's own message and no error. Prints the page's figures.
//   node test_page.mjs WEB_FOLDER REFERENCE_FOLDER [CHROMIUM]
import { createServer } from "node:http";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";
import { Browser } from "./devtools.mjs";

const [folder, references, chromium = "chromium"] = process.argv.slice(2);

// ---- The layout: each window's client area at its place on the desktop, in page pixels -------
const main = { x: 1, y: 121 };
const options = { x: 987, y: 122 };
const graph = { x: 208, y: 509 };
const at = (window, x, y) => ({ x: window.x + x, y: window.y + y });
const controls = {
  options: at(main, 520 + 32, 344 + 16),
  heater: at(main, 456 + 64, 264 + 16),
  simulate: at(main, 456 + 64, 304 + 16),
  quit: at(main, 456 + 64, 384 + 24),
  graphsBox: at(options, 208 + 10, 424 + 12),
  paceNotch1: at(options, 144 + 21, 360 + 16),
  countBox: at(options, 144 + 14, 312 + 8),
  copyPoints: at(graph, 8 + 44, 8 + 20),
  graphTitleBar: at(graph, 200, -13),
  mainTitleBar: at(main, 300, -13),
  // The graph's lower right corner, which the main window leaves in sight.
  graphInSight: at(graph, 420, 270),
};
const graphImage = { ...at(graph, 0, 56), width: 434, height: 186 };
const mainArea = { ...at(main, 0, 0), width: 594, height: 437 };

// ---- A plain static server for the folder ----------------------------------------------------
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
                ".wasm": "application/wasm", ".png": "image/png" };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, "http://page").pathname));
  try {
    const body = readFileSync(join(folder, path === "/" ? "index.html" : path));
    response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream",
                              "Content-Length": body.length });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    // A page still on its way answers with an error: asked again.
    const value = await test().catch(() => false);
    if (value) return value;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}`);
}
function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}
function isUniform({ rgba }) {
  for (let i = 4; i < rgba.length; i += 4) {
    if (rgba.readUInt32LE(i) !== rgba.readUInt32LE(0)) return false;
  }
  return true;
}

// With CALORIVA_PAGE_STAGES set to a folder, the page is saved there at each stage, to look at.
async function shot(page, stage) {
  if (!process.env.CALORIVA_PAGE_STAGES) return;
  const { data } = await page.send("Page.captureScreenshot", { format: "png" });
  writeFileSync(join(process.env.CALORIVA_PAGE_STAGES, `page-${stage}.png`), Buffer.from(data, "base64"));
}

let failures = 0;
function check(condition, message) {
  console.log(`${condition ? "ok  " : "FAIL"} ${message}`);
  if (!condition) ++failures;
}

const browser = await Browser.launch(chromium, { width: 1400, height: 950 });
const page = await browser.newPage();
try {
  await page.send("Runtime.enable");
  await page.send("Page.enable");
  await page.send("Performance.enable");
  await browser.send("Browser.grantPermissions",
                     { origin, permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });

  // ---- Load and first frame ----
  const opened = Date.now();
  await page.send("Page.navigate", { url: `${origin}/index.html?lang=fr` });
  await until("the main window's first frame", async () =>
      await page.evaluate("screen.style.display === 'block'") && !isUniform(await page.pixels(mainArea)), 120);
  const firstFrame = Date.now() - opened;
  // The main window sits at its place with its own size: the page's ground shows around it.
  const ground = await page.pixels({ x: 700, y: 40, width: 40, height: 40 });
  check(isUniform(ground), "the main window is not full-page: the page shows beside it");

  // ---- The scenario, as tests/test_page_scenario.cpp plays it ----
  await page.click(controls.options.x, controls.options.y);
  await sleep(500);
  await shot(page, "1-options");
  await page.click(controls.graphsBox.x, controls.graphsBox.y);
  await until("the graph window", async () => !isUniform(await page.pixels(graphImage)), 20);
  await page.click(controls.paceNotch1.x, controls.paceNotch1.y);
  await sleep(300);
  await page.click(controls.countBox.x, controls.countBox.y);
  await sleep(800);
  await shot(page, "2-box");
  for (let i = 0; i < 8; ++i) await page.press("Backspace");
  await page.type("500");
  await page.press("Enter");
  await sleep(500);
  await page.click(controls.heater.x, controls.heater.y);
  await sleep(300);
  await shot(page, "3-heater");

  const reference = await page.decodePng(readFileSync(join(references, "scenario_graph.png")).toString("base64"));
  // The pace: two tables copied during the run, 2.5 s apart; the page notes when each copy
  // reaches the clipboard, and the steps made between them are counted from their rows.
  await page.evaluate(`(() => {
    window.copyTimes = [];
    window.copiesWritten = 0;
    const write = navigator.clipboard.write.bind(navigator.clipboard);
    navigator.clipboard.write = items => {
      copyTimes.push(performance.now());
      return write(items).then(() => { ++copiesWritten; });
    };
  })()`);
  async function copyDuringRun(count) {
    await page.click(controls.copyPoints.x, controls.copyPoints.y);
    await until("a copy during the run", () => page.evaluate(`copiesWritten === ${count}`), 10);
    const table = await page.evaluate("navigator.clipboard.readText()");
    // The table lists the whole count; the steps not made yet show a temperature of 0.
    const steps = table.split("\r\n").slice(4).filter(row => /^[^\t]+\t(?!0\t)/.test(row)).length;
    return { steps, time: await page.evaluate(`copyTimes[${count - 1}]`) };
  }
  await page.click(controls.simulate.x, controls.simulate.y);
  await sleep(1000);
  // The main window, clicked last, lies over the graph window's top: a click brings it forward.
  await page.click(controls.graphInSight.x, controls.graphInSight.y);
  const first = await copyDuringRun(1);
  await sleep(2500);
  const second = await copyDuringRun(2);
  const pace = (second.steps - first.steps) / ((second.time - first.time) / 1000);
  // The run ends when the graph is the reference's: 500 steps at 10 ms.
  let graphDifference = -1;
  await until("the end of the 500-step run", async () => {
    graphDifference = differingPixels((await page.pixels(graphImage)).rgba, reference.rgba);
    return graphDifference === 0;
  }, 60).catch(() => {});
  check(graphDifference === 0,
        `the graph is the desktop's pixel for pixel (${graphDifference} pixels differ)`);

  await shot(page, "4-run");
  // ---- The copied points ----
  await page.click(controls.copyPoints.x, controls.copyPoints.y);
  await sleep(500);
  const expected = readFileSync(join(references, "scenario_points.txt"), "utf8");
  const copied = await page.evaluate("navigator.clipboard.readText()");
  check(copied === expected, `the copied table is the desktop's byte for byte (${copied.length} of ${expected.length} characters)`);
  const flavours = await page.evaluate(
      "navigator.clipboard.read().then(items => items.map(item => item.types.join(' ')))");
  check(flavours.length === 1 && flavours[0].includes("text/plain") && flavours[0].includes("text/html"),
        `one clipboard item with both flavours (${JSON.stringify(flavours)})`);

  // ---- "Copier le graphique", from the graph's menu ----
  const menuAt = at(graph, 200, 150);
  await page.click(menuAt.x, menuAt.y, "right");
  await sleep(500);
  await shot(page, "5-menu");
  await page.click(menuAt.x + 30, menuAt.y + 10);
  const picture = await until("the picture on the clipboard", () => page.evaluate(
      "navigator.clipboard.read().then(items => items.map(item => item.types.join(' ')).join())" +
      ".then(types => types === 'image/png' && types)"), 10).catch(() => "");
  check(picture === "image/png", `"Copier le graphique" puts the picture (${picture || "nothing"})`);

  // ---- The graph window moves by its title bar, and comes forward on a click ----
  // Inside the graph's focus frame, which the window's activation may draw or take away.
  const inner = { x: graphImage.x + 3, y: graphImage.y + 3, width: graphImage.width - 6,
                  height: graphImage.height - 6 };
  const before = await page.pixels(inner);
  await page.drag(controls.graphTitleBar, { x: controls.graphTitleBar.x + 30, y: controls.graphTitleBar.y + 20 });
  await sleep(300);
  await shot(page, "6-moved");
  const moved = await page.pixels({ ...inner, x: inner.x + 30, y: inner.y + 20 });
  check(differingPixels(moved.rgba, before.rgba) === 0, "the graph window moved by its title bar");

  // ---- Memory, then "Quitter" ----
  const wasmMemory = await page.evaluate("loader.module().HEAP8.length");
  const { metrics } = await page.send("Performance.getMetrics");
  const jsHeap = metrics.find(metric => metric.name === "JSHeapUsedSize")?.value ?? 0;
  // The moved graph window now lies over "Quitter": the main window's title bar brings it forward.
  await page.click(controls.mainTitleBar.x, controls.mainTitleBar.y);
  await page.click(controls.quit.x, controls.quit.y);
  const ended = await until("the page's ended message", () => page.evaluate(
      "getComputedStyle(message).display !== 'none' && status.textContent"), 20).catch(() => "");
  check(ended.startsWith("Le simulateur est terminé."), `"Quitter" ends the program: "${ended}"`);
  const errors = page.console.filter(line => /error|exception|abort|out of bounds/i.test(line));
  check(errors.length === 0, `no error in the page${errors.length ? ": " + errors.join(" | ") : ""}`);

  const wasm = readFileSync(join(folder, "caloriva.wasm"));
  console.log(`figures: wasm ${(wasm.length / 1e6).toFixed(1)} MB, ` +
              `${(gzipSync(wasm, { level: 9 }).length / 1e6).toFixed(1)} MB gzipped; ` +
              `first frame ${firstFrame} ms; pace at 10 ms ${pace.toFixed(1)} steps/s ` +
              `(between two copies 2.5 s apart); memory ${(wasmMemory / 1048576).toFixed(0)} MiB ` +
              `of WebAssembly, ${(jsHeap / 1048576).toFixed(1)} MiB of JavaScript heap`);
} catch (error) {
  // What the page showed when it went wrong, for whoever reads the failure.
  const shots = process.env.CALORIVA_PAGE_SHOT_DIR ?? ".";
  mkdirSync(shots, { recursive: true });
  const shot = join(shots, "page-failure.png");
  const { data } = await page.send("Page.captureScreenshot", { format: "png" }).catch(() => ({}));
  if (data) writeFileSync(shot, Buffer.from(data, "base64"));
  console.log(page.console.join("\n"));
  console.log(`FAIL ${error.message}${data ? ` (the page as it was: ${shot})` : ""}`);
  ++failures;
} finally {
  await browser.close();
  server.close();
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
