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

// ---- The layout, from the table the desktop suite holds to the windows (test_page_scenario) ----
// Each window's client area is at the window's place on the desktop, in page pixels; the browser's
// toolkit draws the window's title bar above it.
const layout = JSON.parse(readFileSync(join(references, "layout.json"), "utf8"));
const area = ([x, y, width, height]) => ({ x, y, width, height });
const main = area(layout.main.window);
const options = area(layout.options.window);
const graph = area(layout.graph.window);
const at = (window, x, y) => ({ x: window.x + x, y: window.y + y });
// A control's rectangle in the page, by its window and its layout name (tests/user_actions.h).
const control = (window, name) => {
  const client = area(layout[window].window);
  const rect = area(layout[window].controls[name]);
  return { ...rect, ...at(client, rect.x, rect.y) };
};
const middle = ({ x, y, width, height }) =>
  ({ x: x + Math.floor(width / 2), y: y + Math.floor(height / 2) });
const titleBar = (window, x) => at(window, x, -13);
const optionsButton = control("main", "VrDemoButton1");
const heaterSwitch = control("main", "VrPowerButton1");
const simulateButton = control("main", "VrDemoButton5");
const quitButton = control("main", "VrDemoButton3");
const graphsBox = control("options", "CheckBox1");
const paceSwitch = control("options", "VrSwitch1");
const countBox = control("options", "Label15");
const copyPointsButton = control("graph", "XiButton2");
const graphImage = control("graph", "Image");
const controls = {
  options: middle(optionsButton),
  heater: middle(heaterSwitch),
  simulate: middle(simulateButton),
  quit: middle(quitButton),
  // A check box takes clicks on its mark, at its left, and its caption.
  graphsBox: { x: graphsBox.x + 10, y: middle(graphsBox).y },
  paceNotch1: { x: paceSwitch.x + layout.options.notches.VrSwitch1[1], y: middle(paceSwitch).y },
  countBox: middle(countBox),
  copyPoints: middle(copyPointsButton),
  graphTitleBar: titleBar(graph, 200),
  mainTitleBar: titleBar(main, 300),
  // The graph's lower right corner, which the main window leaves in sight.
  graphInSight: at(graph, graph.width - 54, graph.height - 16),
};
// The middle of the options window, where an input box it opens covers it.
const optionsMiddle = { ...at(middle(options), -30, -10), width: 60, height: 20 };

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

// Every wait is for something the page shows or does, with one time limit; what did not come is
// named in the failure.
async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    // A page still on its way answers with an error: asked again.
    const value = await test().catch(() => false);
    if (value) return value;
    await new Promise(resolve => setTimeout(resolve, 50));  // the next look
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

// Until the page's pixels in `region` differ from `before`, or show `expected` again.
const untilChanged = (what, region, before, seconds = 20) => until(what, async () =>
    differingPixels((await page.pixels(region)).rgba, before.rgba) > 0, seconds);
const untilShows = (what, region, expected, seconds = 20) => until(what, async () =>
    differingPixels((await page.pixels(region)).rgba, expected.rgba) === 0, seconds);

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
      await page.evaluate("screen.style.display === 'block'") && !isUniform(await page.pixels(main)), 120);
  const firstFrame = Date.now() - opened;
  // The main window sits at its place with its own size: the page's ground shows around it.
  const ground = await page.pixels({ x: 700, y: 40, width: 40, height: 40 });
  check(isUniform(ground), "the main window is not full-page: the page shows beside it");

  // ---- The scenario, as tests/test_page_scenario.cpp plays it ----
  await page.click(controls.options.x, controls.options.y);
  await until("the options window", async () => !isUniform(await page.pixels(options)), 20);
  await shot(page, "1-options");
  await page.click(controls.graphsBox.x, controls.graphsBox.y);
  await until("the graph window", async () => !isUniform(await page.pixels(graphImage)), 20);
  const switchAtM = await page.pixels(paceSwitch);
  await page.click(controls.paceNotch1.x, controls.paceNotch1.y);
  await untilChanged("the pace switch's move to its first notch", paceSwitch, switchAtM);
  // The input box opens over the options window's middle: the keys wait for it there.
  const optionsAlone = await page.pixels(optionsMiddle);
  await page.click(controls.countBox.x, controls.countBox.y);
  await untilChanged("the count's input box", optionsMiddle, optionsAlone);
  await shot(page, "2-box");
  for (let i = 0; i < 8; ++i) await page.press("Backspace");
  await page.type("500");
  await page.press("Enter");
  await untilShows("the count's input box to close", optionsMiddle, optionsAlone);
  // The graph window, in front since it opened: its copy button as it shows whole, inside the
  // focus frame the window's activation may draw.
  const copyButtonFace = { x: copyPointsButton.x + 4, y: copyPointsButton.y + 4,
                           width: copyPointsButton.width - 8, height: copyPointsButton.height - 8 };
  const copyButtonInFront = await page.pixels(copyButtonFace);
  const heaterOff = await page.pixels(heaterSwitch);
  await page.click(controls.heater.x, controls.heater.y);
  await untilChanged("the heater switch to turn on", heaterSwitch, heaterOff);
  await shot(page, "3-heater");

  const reference = await page.decodePng(readFileSync(join(references, "scenario_graph.png")).toString("base64"));
  // The pace: two tables copied during the run, at least `paceWindow` ms apart; the page notes
  // when each copy reaches the clipboard, and the steps made between them are counted from their
  // rows.
  const paceWindow = 2500;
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
  const graphBeforeRun = await page.pixels(graphImage);
  await page.click(controls.simulate.x, controls.simulate.y);
  await untilChanged("the run's first points on the graph", graphImage, graphBeforeRun);
  // The main window, clicked last, lies over the graph window's top: a click brings it forward.
  await page.click(controls.graphInSight.x, controls.graphInSight.y);
  await untilShows("the graph window in front of the main window", copyButtonFace, copyButtonInFront);
  const first = await copyDuringRun(1);
  // The measurement window, on the page's clock: not a wait for the program.
  await until("the end of the pace's measurement window", () => page.evaluate(
      `performance.now() - copyTimes[0] >= ${paceWindow}`), paceWindow / 1000 + 10);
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
  await until("the copy of the whole run", () => page.evaluate("copiesWritten === 3"), 10);
  const expected = readFileSync(join(references, "scenario_points.txt"), "utf8");
  const copied = await page.evaluate("navigator.clipboard.readText()");
  check(copied === expected, `the copied table is the desktop's byte for byte (${copied.length} of ${expected.length} characters)`);
  const flavours = await page.evaluate(
      "navigator.clipboard.read().then(items => items.map(item => item.types.join(' ')))");
  check(flavours.length === 1 && flavours[0].includes("text/plain") && flavours[0].includes("text/html"),
        `one clipboard item with both flavours (${JSON.stringify(flavours)})`);

  // ---- "Copier le graphique", from the graph's menu ----
  // The menu opens below and right of the click, over the graph.
  const menuAt = middle(graphImage);
  const menuCorner = { ...menuAt, width: 60, height: 20 };
  const graphAlone = await page.pixels(menuCorner);
  await page.click(menuAt.x, menuAt.y, "right");
  await untilChanged("the graph's menu", menuCorner, graphAlone);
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
  const moved = await untilShows("the graph at its new place", { ...inner, x: inner.x + 30, y: inner.y + 20 },
                                 before).catch(() => false);
  await shot(page, "6-moved");
  check(moved, "the graph window moved by its title bar");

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
              `(between two copies ${((second.time - first.time) / 1000).toFixed(1)} s apart); memory ${(wasmMemory / 1048576).toFixed(0)} MiB ` +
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
