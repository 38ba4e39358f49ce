// The windows' layout as the page tests find it: the table the desktop suite holds to the windows
// (layout.json, checked by test_page_scenario), each window's client area at its place on the
// desktop, in the layout's pixels, and the controls in them; and the one way the tests wait.
import { readFileSync } from "node:fs";
import { join } from "node:path";

export function readLayout(references) {
  const layout = JSON.parse(readFileSync(join(references, "layout.json"), "utf8"));
  const area = ([x, y, width, height]) => ({ x, y, width, height });
  const at = (window, x, y) => ({ x: window.x + x, y: window.y + y });
  return {
    layout,
    window: name => area(layout[name].window),
    at,
    // A control's rectangle in the layout, by its window and its layout name
    // (tests/user_actions.h).
    control(window, name) {
      const client = area(layout[window].window);
      const rect = area(layout[window].controls[name]);
      return { ...rect, ...at(client, rect.x, rect.y) };
    },
    // A point on a window's title bar, which the browser's toolkit draws above its client area.
    titleBar: (window, x) => at(window, x, -13),
  };
}

export const middle = ({ x, y, width, height }) =>
  ({ x: x + Math.floor(width / 2), y: y + Math.floor(height / 2) });

// Every wait is for something the page shows or does, with one time limit; what did not come is
// named in the failure.
export async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    // A page still on its way answers with an error: asked again.
    const value = await test().catch(() => false);
    if (value) return value;
    await new Promise(resolve => setTimeout(resolve, 50));  // the next look
  }
  throw new Error(`timed out waiting for ${what}`);
}
