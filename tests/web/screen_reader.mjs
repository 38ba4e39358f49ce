// What the page's screen-reader tests share, whichever browser and accessibility interface they
// read: the roles each interface gives the toolkit's, and the run they play and check. Each test
// opens the page and gives `readPage` its own reading of the tree: the named nodes, in order, as
// { role, name, spoken (the value a screen reader speaks after the name), hidden }.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { middle, readLayout, until } from "./layout.mjs";

// The roles of the toolkit's accessible objects (accessible_controls.json), as its screen-reader
// layer writes each one in HTML and each browser then gives it: Chromium's accessibility tree,
// and Firefox's through AT-SPI.
const roles = {
  ProgressBar: { chromium: "progressbar", atspi: "progress bar" },
  StaticText: { chromium: "textbox", atspi: "entry" },
  Indicator: { chromium: "image", atspi: "image" },
  Graphic: { chromium: "image", atspi: "image" },
  Button: { chromium: "button", atspi: "push button" },
  PushButton: { chromium: "button", atspi: "push button" },
  CheckBox: { chromium: "checkbox", atspi: "check box" },
  RadioButton: { chromium: "radio", atspi: "radio button" },
  Slider: { chromium: "slider", atspi: "slider" },
  Dialog: { chromium: "dialog", atspi: "dialog" },
};

// Names compared as a screen reader speaks them: the browser folds runs of blanks into one
// ("Copier  points").
const spoken = text => text.replace(/\s+/g, " ").trim();

// Every control shown, as the desktop's accessibility test shows them, each with the desktop's
// name, role and value; the read-outs following a run; a value's input box announced. Prints the
// tree, abridged, and gives the number of checks failed.
//   api: "chromium" or "atspi", which of `roles` the tree's roles are.
export async function readPage(page, site, references, api, readTree) {
  const { control } = readLayout(references);
  const expected = JSON.parse(readFileSync(join(references, "accessible_controls.json"), "utf8"));
  const role = qtRole => roles[qtRole][api];
  const find = (tree, name, qtRole) => tree.find(node =>
      spoken(node.name) === spoken(name) && node.role === role(qtRole) && !node.hidden);
  let failures = 0;
  const check = (condition, message) => {
    console.log(`${condition ? "ok  " : "FAIL"} ${message}`);
    if (!condition) ++failures;
  };
  try {
    await page.open(`${site.origin}/index.html?lang=fr`);
    await until("the program",
                () => page.evaluate("caloriva.state === 'running' && caloriva.fitted"), 120);

    // ---- Every control shown, as the desktop's test shows them, each named in the tree ----
    // Each click waits for what it shows in the tree.
    const steps = [
      [control("main", "VrDemoButton1"), "Commande linéaire", "RadioButton", ""],
      [control("options", "RadioGroup1Item2"), "Commande linéaire", "RadioButton", "checked"],
      [control("options", "RadioButton2"), "Défilement continu", "RadioButton", "checked"],
      [control("options", "CheckBox1"), "Copier  points", "PushButton", ""],
    ];
    for (const [place, name, qtRole, value] of steps) {
      // At the left, where a check box or a radio button has its mark.
      await page.click(place.x + 10, middle(place).y);
      await until(`"${name}" ${value}`, async () => {
        const node = find(await readTree(), name, qtRole);
        return node && (!value || node.spoken === value);
      }, 20);
    }
    const named = () => readTree().then(tree =>
        expected.every(([name, qtRole]) => find(tree, name, qtRole)) && tree);
    const before = await until("every control in the tree", named, 20).catch(readTree);
    for (const [name, qtRole, value] of expected) {
      const node = find(before, name, qtRole);
      check(node && node.spoken === value,
            `${qtRole} "${name}" is a ${role(qtRole)}, "${value}" (${node
             ? `"${node.spoken}"` : "missing"})`);
    }
    console.log("the tree before the run, abridged:\n" + before
      .filter(node => expected.some(([name]) => spoken(name) === spoken(node.name)))
      .map(node => `  ${node.role} "${node.name}"${node.spoken ? ` = ${node.spoken}` : ""}`)
      .join("\n"));

    // ---- The read-outs follow the run ----
    for (const name of ["VrPowerButton1", "VrDemoButton5"]) {
      const { x, y } = middle(control("main", name));
      await page.click(x, y);
    }
    const moved = tree => {
      const time = find(tree, "Temps écoulé", "StaticText")?.spoken;
      const thermometer = find(tree, "Température intérieure", "ProgressBar")?.spoken;
      return time && time !== "0 s" && thermometer && thermometer !== "16 °C" &&
             { time, thermometer };
    };
    const during = await until("the read-outs to follow the run",
                               async () => moved(await readTree()), 20).catch(() => null);
    check(during !== null, `during the run the tree reads ${during
          ? `"${during.time}" and "${during.thermometer}"` : "the start's values still"}`);

    // ---- An input box is announced, with its question ----
    const { x, y } = middle(control("options", "Label15"));
    await page.click(x, y);
    const box = await until("the input box in the tree", async () =>
        (await readTree()).find(node => node.role === role("Dialog") && !node.hidden), 20)
      .catch(() => null);
    check(box !== null,
          `the input box is a dialog in the tree (${box ? `"${box.name}"` : "none"})`);
    await page.press("Escape");
  } catch (error) {
    console.log(page.console.join("\n"));
    console.log(`FAIL ${error.message}`);
    ++failures;
  }
  return failures;
}
