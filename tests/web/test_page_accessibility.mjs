// The page as a screen reader meets it, in Chromium: with nothing to turn on first, every control
// and read-out of the three windows is in the browser's accessibility tree with the name, role and
// value the desktop gives it (accessible_controls.json, held to the desktop's by
// test_accessibility); the read-outs follow the run; the input box a value opens is announced
// (the run and its checks in screen_reader.mjs). Prints the tree, abridged.
//   node test_page_accessibility.mjs WEB_FOLDER REFERENCE_FOLDER
import { ChromiumBrowser } from "./devtools.mjs";
import { readPage } from "./screen_reader.mjs";
import { serveFolder } from "./static-server.mjs";

const [folder, references] = process.argv.slice(2);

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

const site = await serveFolder(folder);
const browser = await ChromiumBrowser.launch({ width: 1400, height: 950 });
const page = await browser.newPage();
let failures;
try {
  await page.send("Accessibility.enable");
  failures = await readPage(page, site, references, "chromium", () => readTree(page));
} finally {
  await browser.close();
  site.close();
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
