// A random user of the page, in headless Chromium: a seeded generator clicks, double-clicks,
// right-clicks and drags anywhere over the three windows and their title bars, presses keys and
// types texts to whatever has the focus, answers the boxes that open, and, once "Quitter" has
// ended the program, opens the page again. Any exception in the page, unhandled rejection, error
// on the console or end of the program other than by "Quitter" fails it.
//
// A failure names the seed and the last actions. Replay one seed with
//     CALORIVA_RANDOM_USER_SEED=<seed> node test_page_random_user.mjs WEB_FOLDER REFERENCE_FOLDER
// (CALORIVA_RANDOM_USER_ACTIONS=<n> changes the number of actions).
import { ChromiumBrowser } from "./devtools.mjs";
import { readLayout, until } from "./layout.mjs";
import { serveFolder } from "./static-server.mjs";

const [folder, references] = process.argv.slice(2);
const seed = BigInt(process.env.CALORIVA_RANDOM_USER_SEED ?? 1);
const actions = Number(process.env.CALORIVA_RANDOM_USER_ACTIONS ?? 400);
const remembered = 25;

// splitmix64, as the desktop's random user draws: the same sequence from a seed everywhere.
let state = seed;
const mask = (1n << 64n) - 1n;
function next() {
  state = (state + 0x9E3779B97F4A7C15n) & mask;
  let z = state;
  z = ((z ^ (z >> 30n)) * 0xBF58476D1CE4E5B9n) & mask;
  z = ((z ^ (z >> 27n)) * 0x94D049BB133111EBn) & mask;
  return z ^ (z >> 31n);
}
const below = count => Number(next() % BigInt(count));
const pick = list => list[below(list.length)];

// Where the user's pointer goes: each window's client area with its title bar above it.
const { window: placeOf } = readLayout(references);
const areas = ["main", "options", "graph"].map(name => {
  const { x, y, width, height } = placeOf(name);
  return { x, y: y - 22, width, height: height + 22 };
});
const keys = ["Tab", "Enter", "Escape", "Backspace", " ", "ArrowLeft", "ArrowRight", "ArrowUp",
              "ArrowDown", "1", "5", "0", "-", ".", "e", "x"];
const texts = ["12", "-3.5", "1E400", "abc", "", " 7 ", "0.000001", "99999999999999999999", "2,5"];

const site = await serveFolder(folder);
const browser = await ChromiumBrowser.launch({ width: 1400, height: 950 });
const page = await browser.newPage();
// What went wrong in the page: its exceptions, unhandled rejections included, and its errors on
// the console.
const faults = [];
browser.onEvent(({ sessionId, method, params }) => {
  if (sessionId !== page.sessionId) return;
  if (method === "Runtime.exceptionThrown") {
    faults.push(`exception: ${params.exceptionDetails.exception?.description ??
                 params.exceptionDetails.text}`);
  } else if (method === "Runtime.consoleAPICalled" && params.type === "error") {
    faults.push(`console error: ${params.args.map(arg => arg.value ?? arg.description).join(" ")}`);
  }
});

const done = [];
let scale = 1;
const inPage = ({ x, y }) => ({ x: Math.round(x * scale), y: Math.round(y * scale) });
const somewhere = () => {
  const area = pick(areas);
  return inPage({ x: area.x + below(area.width), y: area.y + below(area.height) });
};
async function open() {
  await page.open(`${site.origin}/index.html?lang=${pick(["fr", "en"])}`);
  await until("the program", () => page.evaluate(
      "caloriva.state === 'running' && caloriva.fitted"), 120);
  scale = await page.evaluate("caloriva.scale");
}
const moves = {
  click: async () => { const { x, y } = somewhere(); await page.click(x, y); return `click ${x},${y}`; },
  doubleClick: async () => {
    const { x, y } = somewhere();
    await page.click(x, y);
    await page.click(x, y);
    return `double-click ${x},${y}`;
  },
  rightClick: async () => {
    const { x, y } = somewhere();
    await page.click(x, y, "right");
    return `right-click ${x},${y}`;
  },
  drag: async () => {
    const from = somewhere();
    const to = somewhere();
    await page.drag(from, to);
    return `drag ${from.x},${from.y} to ${to.x},${to.y}`;
  },
  key: async () => { const key = pick(keys); await page.press(key); return `key ${key}`; },
  // A box waiting for an answer gets one: a text and Enter, or Escape.
  answer: async () => {
    const text = pick(texts);
    await page.type(text);
    await page.press(pick(["Enter", "Escape"]));
    return `answer "${text}"`;
  },
};
const weighted = ["click", "click", "click", "click", "doubleClick", "rightClick", "drag", "key",
                  "key", "answer"];

let failed = "";
const started = Date.now();
try {
  await open();
  let reloads = 0;
  for (let i = 0; i < actions && !failed; ++i) {
    done.push(await moves[pick(weighted)]());
    if (done.length > remembered) done.shift();
    const now = await page.evaluate("caloriva.state");
    if (now === "ended") {
      done.push("the program ended: the page opened again");
      ++reloads;
      await open();
    } else if (now !== "running") {
      failed = `the page is "${now}"`;
    }
    if (faults.length) failed = faults.join(" | ");
  }
  console.log(`${actions} actions with seed ${seed}, the page opened again ${reloads} time(s), ` +
              `in ${((Date.now() - started) / 1000).toFixed(0)} s`);
} catch (error) {
  failed = error.message;
} finally {
  await browser.close();
  site.close();
}
if (failed) {
  console.log(`FAIL with seed ${seed}: ${failed}\nthe last actions:\n  ${done.join("\n  ")}`);
  console.log(`replay: CALORIVA_RANDOM_USER_SEED=${seed} node ${process.argv.slice(1).join(" ")}`);
  process.exit(1);
}
