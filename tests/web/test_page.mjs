// The page in a real browser: Chromium, Firefox or WebKit opens the built folder from a local
// server, and a user's clicks and keys, or a tablet user's fingers, play the scenario that
// tests/test_page_scenario.cpp plays on the desktop. The copied table must be that run's byte for
// byte, with its HTML flavour beside it, and at ×1 the graph its pixel for pixel; every window
// must show whole in the viewport, scaled to fit it; "Quitter" must end the program with the
// page's own message and no error. Prints the page's figures. Offline (Chromium), the page is
// first visited, then the network goes and the scenario is played in the page opened again.
//   node test_page.mjs WEB_FOLDER REFERENCE_FOLDER [chromium|firefox|webkit] [WIDTHxHEIGHT]
//                      [touch] [offline]
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { middle, readLayout, until } from "./layout.mjs";
import { decodePng } from "./png.mjs";
import { describeLateness, describeSplit, splitProfile, timerWatch } from "./profile.mjs";
import { serveFolder } from "./static-server.mjs";

const [folder, references, engine = "chromium", size = "1400x950", ...modes] =
    process.argv.slice(2);
const [viewportWidth, viewportHeight] = size.split("x").map(Number);
const byTouch = modes.includes("touch");
const offline = modes.includes("offline");
// The run's name in the files it leaves: engine, size and modes.
const runName = [engine, size, ...modes].join("-");
const drivers = {
  chromium: async () => (await import("./devtools.mjs")).ChromiumBrowser,
  firefox: async () => (await import("./firefox.mjs")).FirefoxBrowser,
  webkit: async () => (await import("./webkit.mjs")).WebKitBrowser,
};

// ---- The layout, from the table the desktop suite holds to the windows (test_page_scenario) ----
// Each window's client area is at the window's place on the desktop, in the layout's pixels; the
// browser's toolkit draws the window's title bar above it. The page shows the layout at a scale,
// read from the page's interface (window.caloriva) once it runs, by which every place below is
// multiplied.
const { layout, window: placeOf, at, control, titleBar } = readLayout(references);
const main = placeOf("main");
const options = placeOf("options");
const graph = placeOf("graph");
const optionsButton = control("main", "VrDemoButton1");
const heaterSwitch = control("main", "VrPowerButton1");
const simulateButton = control("main", "VrDemoButton5");
const quitButton = control("main", "VrDemoButton3");
const resetButton = control("main", "VrDemoButton2");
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
  // The part of the graph window's title bar that the main window leaves in sight.
  graphTitleBarBeside: titleBar(graph, 440),
};
// The middle of the options window, where an input box it opens covers it.
const optionsMiddle = { ...at(middle(options), -30, -10), width: 60, height: 20 };
// The graph window's move by its title bar: far enough down to leave "Quitter" in sight.
const graphMove = { x: 30, y: 80 };

// In Chromium the server keeps back the .wasm's last piece until the page has begun compiling it
// (the page asks for /compiling as it does): a page that read the whole program before compiling
// it would wait for that piece in vain, until the time limit. Offline, the kept page compiles what
// its worker hands it.
const holdsBack = engine === "chromium" && !offline;
const site = await serveFolder(folder, { holdBackWasm: holdsBack });
const origin = site.origin;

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

let failures = 0;
function check(condition, message) {
  console.log(`${condition ? "ok  " : "FAIL"} ${message}`);
  if (!condition) ++failures;
}

const started = Date.now();
const Browser = await drivers[engine]();
const browser = await Browser.launch({ width: viewportWidth, height: viewportHeight,
                                       touch: byTouch });
const page = await browser.newPage();
// The scale the page shows the layout at, and the layout's places in the page's pixels.
let scale = 1;
const toPage = ({ x, y }) => ({ x: Math.round(x * scale), y: Math.round(y * scale) });
const region = ({ x, y, width, height }) => ({
  ...toPage({ x, y }), width: Math.max(1, Math.round(width * scale)),
  height: Math.max(1, Math.round(height * scale)) });
const pixels = rect => page.pixels(region(rect));
// Until the page's pixels in `rect` differ from `before`, or show `expected` again.
const untilChanged = (what, rect, before, seconds = 20) => until(what, async () =>
    differingPixels((await pixels(rect)).rgba, before.rgba) > 0, seconds);
const untilShows = (what, rect, expected, seconds = 20) => until(what, async () =>
    differingPixels((await pixels(rect)).rgba, expected.rgba) === 0, seconds);
// What a user does, by mouse and keyboard or by finger and the tablet's keyboard, at the
// layout's places.
const user = {
  click: point => byTouch ? page.tap(...Object.values(toPage(point)))
                          : page.click(...Object.values(toPage(point))),
  // The menu a right click opens, or a long press by finger.
  openMenu: (point, opened) => {
    const { x, y } = toPage(point);
    return byTouch ? page.longPress(x, y, opened) : page.click(x, y, "right").then(opened);
  },
  drag: (from, to) => (byTouch ? page.touchDrag : page.drag).call(page, toPage(from), toPage(to)),
  type: text => byTouch ? page.insertText(text) : page.type(text),
};

// The title of the window in front at `point`, as the page's screen finds it: the toolkit's
// windows are HTML elements of a shadow root in the page's container.
const windowAt = point => {
  const { x, y } = toPage(point);
  return page.evaluate(`(() => {
    const screen = document.querySelector("#screen > div").shadowRoot;
    const found = screen.elementFromPoint(${x}, ${y});
    return found?.closest(".qt-window")?.querySelector(".window-name")?.textContent ?? "";
  })()`);
};
const mainTitle = "Evolution de la température dans une piece !";
const graphTitle = "Graphiques";

// Every window shows whole in the viewport, at the page's scale.
async function checkWindowsInside() {
  const viewport = await page.evaluate("({ width: innerWidth, height: innerHeight })");
  for (const [name, window] of Object.entries({ main, options, graph })) {
    const { x, y, width, height } = region(window);
    check(x >= 0 && y >= 0 && x + width <= viewport.width && y + height <= viewport.height,
          `the ${name} window's client area (${x}, ${y}, ${width} × ${height}) lies inside ` +
          `the ${viewport.width} × ${viewport.height} page at ×${scale.toFixed(3)}`);
  }
}

// With CALORIVA_PAGE_STAGES set to a folder, the page is saved there at each stage, to look at.
async function shot(stage) {
  if (!process.env.CALORIVA_PAGE_STAGES) return;
  const name = `page-${runName}-${stage}.png`;
  writeFileSync(join(process.env.CALORIVA_PAGE_STAGES, name), await page.screenshot());
}

// With CALORIVA_PAGE_PROFILE set, in Chromium, the pace's measurement window is profiled: where
// the main thread's time goes, and how late the timers fire (profile.mjs). The profiler starts
// before the copy that opens the window and stops after the one that closes it, since starting
// and stopping hold the page's thread up for a tenth of a second; only the window's samples and
// timers count. Set to "no-frames", the page's animation frames are held back meanwhile: the
// windows paint, but nothing is composited or drawn with WebGL.
const profiling = engine === "chromium" && process.env.CALORIVA_PAGE_PROFILE;
async function startProfile() {
  if (profiling === "no-frames") {
    await page.evaluate(`(() => {
      const held = [];
      const plain = window.requestAnimationFrame;
      window.requestAnimationFrame = callback => { held.push(callback); return 0; };
      window.framesBack = () => {
        window.requestAnimationFrame = plain;
        plain(time => held.forEach(callback => callback(time)));
      };
    })()`);
  }
  await page.send("Profiler.enable");
  await page.send("Profiler.setSamplingInterval", { interval: 250 });
  await page.send("Profiler.start");
}
// The split of the window from `from` to `to` (the page's clock): the profile's own clock is set
// against the page's as it stops.
async function endProfile(from, to) {
  const stopped = await page.evaluate("performance.now()");
  const { profile } = await page.send("Profiler.stop");
  const split = splitProfile(profile, from, to, stopped - profile.endTime / 1000);
  console.log(`the main thread during the paced run${profiling === "no-frames"
               ? ", with no animation frame" : ""}:\n${describeSplit(split)}`);
  const lateness = await page.evaluate(
      `timerLateness.filter(([at]) => at >= ${from} && at <= ${to}).map(([, late]) => late)`);
  console.log(`  timers: ${describeLateness(lateness, 10)}`);
}

try {
  await page.grantClipboard(origin);

  // ---- Load and first frame ----
  if (holdsBack) {
    await page.send("Page.addScriptToEvaluateOnNewDocument", { source: `(() => {
      const compileStreaming = WebAssembly.compileStreaming;
      WebAssembly.compileStreaming = source => {
        fetch("/compiling");
        return compileStreaming.call(WebAssembly, source);
      };
    })()` });
  }
  if (profiling) {
    await page.send("Page.addScriptToEvaluateOnNewDocument", { source: timerWatch });
  }
  const firstFrameShows = () => until("the main window's first frame", async () =>
      await page.evaluate("caloriva.state === 'running'") && !isUniform(await pixels(main)), 120);
  if (offline) {
    // The first visit, where the page's worker keeps its files; then the classroom's network goes.
    await page.open(`${origin}/index.html?lang=fr`);
    await firstFrameShows();
    await until("the page's files kept by its worker", () => page.evaluate(
        `navigator.serviceWorker.getRegistration()
           .then(registration => registration?.active?.state === "activated")`), 60);
    site.offline = true;
    await page.setOffline(true);
  }
  const opened = Date.now();
  await page.open(`${origin}/index.html?lang=fr`);
  await firstFrameShows();
  const firstFrame = Date.now() - opened;
  if (holdsBack) {
    check(site.compiledWhileArriving === true,
          "the browser compiles the program while it arrives (streaming compilation)");
  }
  // The program reports its layout as its main window shows; the page scales it after the
  // first frame.
  await until("the layout's scale", () => page.evaluate("caloriva.fitted"), 20);
  scale = await page.evaluate("caloriva.scale");
  // The main window sits at its place with its own size: the page's ground shows around it.
  const ground = await pixels({ x: 700, y: 40, width: 40, height: 40 });
  check(isUniform(ground), "the main window is not full-page: the page shows beside it");

  // ---- The scenario, as tests/test_page_scenario.cpp plays it ----
  await user.click(controls.options);
  await until("the options window", async () => !isUniform(await pixels(options)), 20);
  await shot("1-options");
  await user.click(controls.graphsBox);
  await until("the graph window", async () => !isUniform(await pixels(graphImage)), 20);
  await checkWindowsInside();
  const switchAtM = await pixels(paceSwitch);
  await user.click(controls.paceNotch1);
  await untilChanged("the pace switch's move to its first notch", paceSwitch, switchAtM);
  // The input box opens over the options window's middle: the keys wait for it there.
  const optionsAlone = await pixels(optionsMiddle);
  await user.click(controls.countBox);
  await untilChanged("the count's input box", optionsMiddle, optionsAlone);
  await shot("2-box");
  for (let i = 0; i < 8; ++i) await page.press("Backspace");
  await user.type("500");
  await page.press("Enter");
  await untilShows("the count's input box to close", optionsMiddle, optionsAlone);
  // The graph window, in front since it opened: its copy button as it shows whole, inside the
  // focus frame the window's activation may draw.
  const copyButtonFace = { x: copyPointsButton.x + 4, y: copyPointsButton.y + 4,
                           width: copyPointsButton.width - 8, height: copyPointsButton.height - 8 };
  const copyButtonInFront = await pixels(copyButtonFace);
  const heaterOff = await pixels(heaterSwitch);
  await user.click(controls.heater);
  await untilChanged("the heater switch to turn on", heaterSwitch, heaterOff);
  await shot("3-heater");

  const reference = decodePng(readFileSync(join(references, "scenario_graph.png")));
  // The pace: the steps made between two tables copied during the run, at least `paceWindow` ms
  // apart, counted from their rows. The click on a copy reaches the program, which builds the
  // table of the steps made so far and hands it over, all within the click's event: no step is
  // made from its start to its end, the page having one thread. The window runs from the end of
  // the first copy's click to the start of the second's, so that no copy's work lies inside it,
  // as none lies inside the desktop's measured run. These two tables stop at the page: a write to
  // the clipboard makes the browser parse the copied HTML on the page's thread.
  const paceWindow = 2500;
  await page.evaluate(`(() => {
    window.copies = [];
    window.keepCopies = false;
    let clicked = 0;
    // The toolkit keeps the release to itself: its end is the first moment after it.
    window.addEventListener("pointerup", () => {
      const at = clicked = performance.now();
      setTimeout(() => {
        if (copies.at(-1)?.clicked === at) copies.at(-1).released = performance.now();
      });
    }, true);
    const write = navigator.clipboard.write.bind(navigator.clipboard);
    navigator.clipboard.write = items => {
      const copy = { clicked, written: false };
      copy.text = items[0].getType("text/plain").then(blob => blob.text(), () => "");
      copies.push(copy);
      return (keepCopies ? Promise.resolve() : write(items)).then(() => { copy.written = true; });
    };
  })()`);
  // A click on "Copier  points", and the table it put on the clipboard (or, `kept`, its plain
  // text as the program handed it over, kept from the clipboard), with its steps made (the table
  // lists the whole count; the steps not made yet show a temperature of 0).
  async function copyPoints(kept = false) {
    const count = await page.evaluate(`keepCopies = ${kept}; copies.length`) + 1;
    await user.click(controls.copyPoints);
    await until("a copy of the points", () => page.evaluate(
        `copies.length === ${count} && copies[${count - 1}].written`), 10);
    const flavours = kept
      ? { "text/plain": await page.evaluate(`copies[${count - 1}].text`) }
      : await page.clipboard();
    const table = flavours["text/plain"] ?? "";
    const steps = table.split("\r\n").slice(4).filter(row => /^[^\t]+\t(?!0\t)/.test(row)).length;
    const { clicked, released } = await page.evaluate(
        `({ clicked: copies[${count - 1}].clicked, released: copies[${count - 1}].released })`);
    return { flavours, table, steps, clicked, released };
  }
  const graphBeforeRun = await pixels(graphImage);
  await user.click(controls.simulate);
  await untilChanged("the run's first points on the graph", graphImage, graphBeforeRun);
  // A click raises the window it lands on, as on a desktop: the main window, clicked last, shows
  // "Reset" and "Quitter" whole over the graph window; a click on what shows of the graph
  // window's title bar brings it back in front, "Copier  points" whole.
  const mainButtonsShow = async () =>
    await windowAt(middle(resetButton)) === mainTitle &&
    await windowAt({ x: resetButton.x + 2, y: resetButton.y + resetButton.height - 2 }) ===
        mainTitle &&
    await windowAt(middle(quitButton)) === mainTitle &&
    await windowAt({ x: quitButton.x + 2, y: quitButton.y + quitButton.height - 2 }) === mainTitle;
  check(await until("the main window in front", mainButtonsShow, 5).catch(() => false),
        "a click on the main window shows \"Reset\" and \"Quitter\" whole");
  await user.click(controls.graphTitleBarBeside);
  const copyButtonShows = async () =>
    await windowAt(middle(copyPointsButton)) === graphTitle &&
    await windowAt({ x: copyPointsButton.x + 2, y: copyPointsButton.y + 2 }) === graphTitle &&
    await untilShows("the copy button whole", copyButtonFace, copyButtonInFront, 5);
  check(await until("the graph window in front", copyButtonShows, 5).catch(() => false),
        "a click on the graph window's title bar shows \"Copier  points\" whole");
  if (profiling) await startProfile();
  const first = await copyPoints(true);
  // The measurement window, on the page's clock: not a wait for the program.
  await until("the end of the pace's measurement window", () => page.evaluate(
      `performance.now() - copies[0].released >= ${paceWindow}`), paceWindow / 1000 + 10);
  const second = await copyPoints(true);
  if (profiling) await endProfile(first.released, second.clicked);
  if (profiling) await page.evaluate("window.framesBack?.()");
  const paceSeconds = (second.clicked - first.released) / 1000;
  const pace = (second.steps - first.steps) / paceSeconds;
  // The run ends when the copied table has its 500 steps at 10 ms.
  const expected = readFileSync(join(references, "scenario_points.txt"), "utf8");
  const whole = expected.split("\r\n").slice(4).filter(row => row.includes("\t")).length;
  let last = second;
  await until("the end of the 500-step run", async () =>
      (last = await copyPoints()).steps >= whole, 60).catch(() => {});
  if (scale === 1) {
    let graphDifference = -1;
    await until("the run's whole graph", async () => {
      graphDifference = differingPixels((await pixels(graphImage)).rgba, reference.rgba);
      return graphDifference === 0;
    }, 10).catch(() => {});
    check(graphDifference === 0,
          `the graph is the desktop's pixel for pixel (${graphDifference} pixels differ)`);
  }
  await shot("4-run");

  // ---- The copied points ----
  check(last.table === expected, `the copied table is the desktop's byte for byte ` +
        `(${last.table.length} of ${expected.length} characters)`);
  // What differs is kept beside the failure's picture, to read.
  const keep = (name, text) => {
    const shots = process.env.CALORIVA_PAGE_SHOT_DIR ?? ".";
    mkdirSync(shots, { recursive: true });
    writeFileSync(join(shots, `${name}-${engine}.txt`), text);
  };
  if (last.table !== expected) keep("copied", last.table);
  // The HTML's cells: an empty one, the title, then the plain table's cells, row by row. WebKit
  // writes the HTML again as it shows it, without a cell's leading space (" 1.2E3").
  const html = last.flavours["text/html"] ?? "";
  const cells = [...html.matchAll(/<td[^>]*>([^<]*)<\/td>/g)].map(match => match[1].trim());
  const lines = expected.split("\r\n");
  const expectedCells = ["", lines[1],
                         ...lines.filter(row => row.includes("\t")).flatMap(row => row.split("\t"))]
    .map(cell => cell.trim());
  check(last.flavours.types.includes("text/plain") && last.flavours.types.includes("text/html"),
        `the clipboard holds both flavours (${last.flavours.types.join(", ")})`);
  check(cells.join("\t") === expectedCells.join("\t"),
        `the HTML flavour's cells are the table's (${cells.length} of ${expectedCells.length})`);
  if (cells.join("\t") !== expectedCells.join("\t")) keep("copied-html", html);

  // ---- "Copier le graphique", from the graph's menu ----
  // The menu opens below and right of the click, over the graph.
  const menuAt = middle(graphImage);
  const menuCorner = { ...menuAt, width: 60, height: 20 };
  const graphAlone = await pixels(menuCorner);
  await user.openMenu(menuAt, () => untilChanged("the graph's menu", menuCorner, graphAlone));
  await shot("5-menu");
  await user.click({ x: menuAt.x + 30, y: menuAt.y + 10 });
  const picture = await until("the picture on the clipboard", async () => {
    const { types } = await page.clipboard();
    return types.includes("image/png") && !types.includes("text/plain") && "image/png";
  }, 10).catch(() => "");
  check(picture === "image/png", `"Copier le graphique" puts the picture (${picture || "nothing"})`);
  // A press while the menu still shows would only close it.
  await untilShows("the graph's menu to close", menuCorner, graphAlone).catch(() => {});

  // ---- The graph window moves by its title bar ----
  // Inside the graph's focus frame, which the window's activation may draw or take away.
  const inner = { x: graphImage.x + 3, y: graphImage.y + 3, width: graphImage.width - 6,
                  height: graphImage.height - 6 };
  const before = await pixels(inner);
  const to = { x: controls.graphTitleBar.x + graphMove.x, y: controls.graphTitleBar.y + graphMove.y };
  await user.drag(controls.graphTitleBar, to);
  // Scaled, the picture at the new place is resampled otherwise: its copy button tells instead.
  const moved = scale !== 1 || await untilShows("the graph at its new place",
                                 { ...inner, x: inner.x + graphMove.x, y: inner.y + graphMove.y },
                                 before).catch(() => false);
  await shot("6-moved");
  const copyMoved = { x: controls.copyPoints.x + graphMove.x, y: controls.copyPoints.y + graphMove.y };
  const copiesBefore = await page.evaluate("copies.length");
  await user.click(copyMoved);
  const copiedThere = await until("a copy from the moved graph window", () => page.evaluate(
      `copies.length > ${copiesBefore} && copies.at(-1).written`), 10).catch(() => false);
  check(moved && copiedThere, "the graph window moved by its title bar, its buttons with it");

  // ---- The tablet turned upright to a phone's width, then back: the windows follow ----
  if (byTouch) {
    const smallLine = "getComputedStyle(document.getElementById('small')).display";
    const rescaled = async (what, from) => {
      await until(what, async () => await page.evaluate("caloriva.scale") !== from, 20);
      return page.evaluate("caloriva.scale");
    };
    const tablet = scale;
    await page.resize(560, 900);
    scale = await rescaled("the phone's scale", tablet);
    await shot("7-phone");
    await checkWindowsInside();
    check(await page.evaluate(smallLine) === "block", "a phone's page says it is small");
    await page.resize(viewportWidth, viewportHeight);
    scale = await rescaled("the tablet's scale again", scale);
    check(scale === tablet && await page.evaluate(smallLine) === "none",
          `the tablet's page is as before (×${scale.toFixed(3)}), without the line`);
  }

  // The windows fill a page that never scrolls: a page scrolled aside puts every window off its
  // place, and every click beside its target.
  const scrolled = await page.evaluate(
      "[document.scrollingElement.scrollLeft, document.scrollingElement.scrollTop]");
  check(scrolled[0] === 0 && scrolled[1] === 0,
        `the page has not scrolled (by ${scrolled[0]}, ${scrolled[1]})`);

  // ---- Memory, then "Quitter" ----
  const wasmMemory = await page.evaluate("caloriva.program.HEAP8.length");
  await user.click(controls.quit);
  const ended = await until("the page's ended message", () => page.evaluate(
      `getComputedStyle(document.getElementById("message")).display !== "none" &&
       document.getElementById("status").textContent`), 20).catch(() => "");
  check(ended.startsWith("Le simulateur est terminé."), `"Quitter" ends the program: "${ended}"`);
  const errors = page.console.filter(line => /error|exception|abort|out of bounds/i.test(line));
  check(errors.length === 0, `no error in the page${errors.length ? ": " + errors.join(" | ") : ""}`);

  const wasm = readFileSync(join(folder, "caloriva.wasm"));
  const brotli = bytes => brotliCompressSync(bytes, { params: {
    [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  console.log(`figures (${page.name}, ${size}${byTouch ? ", by touch" : ""}` +
              `${offline ? ", offline" : ""}, ` +
              `×${scale.toFixed(3)}): wasm ${(wasm.length / 1e6).toFixed(1)} MB, ` +
              `${(gzipSync(wasm, { level: 9 }).length / 1e6).toFixed(1)} MB gzipped, ` +
              `${(brotli(wasm).length / 1e6).toFixed(1)} MB brotli; ` +
              `first frame ${firstFrame} ms; pace at 10 ms ${pace.toFixed(1)} steps/s ` +
              `(${paceSeconds.toFixed(1)} s between two copies); ` +
              `memory ${(wasmMemory / 1048576).toFixed(0)} MiB of WebAssembly; ` +
              `the whole test ${((Date.now() - started) / 1000).toFixed(0)} s`);
} catch (error) {
  // What the page showed when it went wrong, for whoever reads the failure.
  const shots = process.env.CALORIVA_PAGE_SHOT_DIR ?? ".";
  mkdirSync(shots, { recursive: true });
  const file = join(shots, `page-failure-${runName}.png`);
  const picture = await page.screenshot().catch(() => null);
  if (picture) writeFileSync(file, picture);
  console.log(page.console.join("\n"));
  console.log(`FAIL ${error.message}${picture ? ` (the page as it was: ${file})` : ""}`);
  ++failures;
} finally {
  await browser.close();
  site.close();
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
