// The page as a screen reader meets it, in Chromium: with nothing to turn on first, every control
// and read-out of the three windows is in the browser's accessibility tree with the name, role and
// value the desktop gives it (accessible_controls.json, held to the desktop's by
// test_accessibility); the read-outs follow the run; the input box a value opens is announced.
// Prints the tree, abridged.
//   node test_page_accessibility.mjs WEB_FOLDER REFERENCE_FOLDER
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { ChromiumBrowser } from "./devtools.mjs";
import { middle, readLayout, until } from "./layout.mjs";
import { serveFolder } from "./static-server.mjs";

const [folder, references] = process.argv.slice(2);
const { control } = readLayout(references);
const expected = JSON.parse(readFileSync(join(references, "accessible_controls.json"), "utf8"));

// The browser's roles for the toolkit's, as its screen-reader layer writes each one in HTML.
const browserRoles = {
  ProgressBar: "progressbar", StaticText: "textbox", Indicator: "image", Graphic: "image",
  Button: "button", PushButton: "button", CheckBox: "checkbox", RadioButton: "radio",
  Slider: "slider",
};

let failures = 0;
function check(condition, message) {
  console.log(`${condition ? "ok  " : "FAIL"} ${message}`);
  if (!condition) ++failures;
}

// The tree's named nodes as a screen reader reads them: role, name, the value it speaks (the
// description a read-out carries, else the value, else a box's tick), and whether it is hidden.
async function readTree(page) {
  const { nodes } = await page.send("Accessibility.getFullAXTree");
  const property = (node, name) =>
    node.properties?.find(each => each.name === name)?.value?.value;
  return nodes.filter(node => !node.ignored && node.name?.value).map(node => {
    const checked = property(node, "checked");
    return {
      role: node.role?.value,
      name: node.name.value,
      spoken: node.description?.value || (node.value?.value ?? "").toString() ||
              (checked === undefined ? "" : checked === "true" ? "checked" : "unchecked"),
      hidden: property(node, "hidden") === true,
    };
  });
}
// Names compared as a screen reader speaks them: the browser folds runs of blanks into one
// ("Copier  points").
const spoken = text => text.replace(/\s+/g, " ").trim();
const find = (tree, name, role) =>
  tree.find(node => spoken(node.name) === spoken(name) && node.role === role && !node.hidden);

const site = await serveFolder(folder);
const browser = await ChromiumBrowser.launch({ width: 1400, height: 950 });
const page = await browser.newPage();
try {
  await page.send("Accessibility.enable");
  await page.open(`${site.origin}/index.html?lang=fr`);
  await until("the program", () => page.evaluate("caloriva.state === 'running' && caloriva.fitted"),
              120);

  // ---- Every control shown, as the desktop's test shows them, each named in the tree ----
  // Each click waits for what it shows in the tree.
  const steps = [
    [control("main", "VrDemoButton1"), "Commande linéaire", "radio", ""],
    [control("options", "RadioGroup1Item2"), "Commande linéaire", "radio", "checked"],
    [control("options", "RadioButton2"), "Défilement continu", "radio", "checked"],
    [control("options", "CheckBox1"), "Copier  points", "button", ""],
  ];
  for (const [place, name, role, spoken] of steps) {
    // At the left, where a check box or a radio button has its mark.
    await page.click(place.x + 10, middle(place).y);
    await until(`"${name}" ${spoken}`, async () => {
      const node = find(await readTree(page), name, role);
      return node && (!spoken || node.spoken === spoken);
    }, 20);
  }
  const named = () => readTree(page).then(tree =>
      expected.every(([name, role]) => find(tree, name, browserRoles[role])) && tree);
  const before = await until("every control in the tree", named, 20).catch(() => readTree(page));
  for (const [name, role, value] of expected) {
    const node = find(before, name, browserRoles[role]);
    check(node && node.spoken === value,
          `${role} "${name}" is a ${browserRoles[role]}, "${value}" (${node
           ? `"${node.spoken}"` : "missing"})`);
  }
  console.log("the tree before the run, abridged:\n" + before
    .filter(node => expected.some(([name]) => name === node.name))
    .map(node => `  ${node.role} "${node.name}"${node.spoken ? ` = ${node.spoken}` : ""}`)
    .join("\n"));

  // ---- The read-outs follow the run ----
  for (const name of ["VrPowerButton1", "VrDemoButton5"]) {
    const { x, y } = middle(control("main", name));
    await page.click(x, y);
  }
  const moved = tree => {
    const time = find(tree, "Temps écoulé", "textbox")?.spoken;
    const thermometer = find(tree, "Température intérieure", "progressbar")?.spoken;
    return time && time !== "0 s" && thermometer && thermometer !== "16 °C" && { time, thermometer };
  };
  const during = await until("the read-outs to follow the run",
                             async () => moved(await readTree(page)), 20).catch(() => null);
  check(during !== null, `during the run the tree reads ${during
        ? `"${during.time}" and "${during.thermometer}"` : "the start's values still"}`);

  // ---- An input box is announced, with its question ----
  const { x, y } = middle(control("options", "Label15"));
  await page.click(x, y);
  const box = await until("the input box in the tree", async () =>
      (await readTree(page)).find(node => node.role === "dialog"), 20).catch(() => null);
  check(box !== null, `the input box is a dialog in the tree (${box ? `"${box.name}"` : "none"})`);
  await page.press("Escape");
} catch (error) {
  console.log(page.console.join("\n"));
  console.log(`FAIL ${error.message}`);
  ++failures;
} finally {
  await browser.close();
  site.close();
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
