// WebKitGTK (Safari's engine) driven through WebKitWebDriver, the classic WebDriver over HTTP, with
// its MiniBrowser shown on a virtual X server: the page test opens the page in it, clicks and
// types as a user does, and reads back pixels and the system clipboard.
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { crop, decodePng } from "./png.mjs";
import { XServer } from "./xserver.mjs";

// The browser the driver starts, in a folder named after the library's API version:
// /usr/lib/<architecture>/webkit2gtk-4.1/MiniBrowser on Debian.
function miniBrowser() {
  const list = folder => {
    try {
      return readdirSync(folder).map(name => join(folder, name));
    } catch {
      return [];
    }
  };
  const found = ["/usr/lib", "/usr/libexec", "/usr/local/lib", "/usr/local/libexec"]
    .flatMap(root => [root, ...list(root)]).flatMap(list)
    .filter(folder => /\/webkit2?gtk-[\d.]+$/.test(folder))
    .map(folder => join(folder, "MiniBrowser")).filter(path => existsSync(path));
  if (!found.length) throw new Error("WebKit: no MiniBrowser (Debian's webkit2gtk-driver has it)");
  return found.sort().at(-1);
}

// A port nobody listens on now, for the driver.
async function freePort() {
  const probe = createServer();
  await new Promise(resolve => probe.listen(0, "127.0.0.1", resolve));
  const { port } = probe.address();
  await new Promise(resolve => probe.close(resolve));
  return port;
}

// The processes under `pid` (the browser, its web and network processes), read from /proc.
function descendants(pid) {
  const children = [];
  try {
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      children.push(...readFileSync(`/proc/${pid}/task/${task}/children`, "utf8")
        .split(" ").filter(Boolean).map(Number));
    }
  } catch {
    return [];
  }
  return children.flatMap(child => [child, ...descendants(child)]);
}

// A process that has ended but is not yet reaped (a zombie) counts as ended.
const isAlive = pid => {
  try {
    return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${pid}/stat`, "utf8"));
  } catch {
    return false;
  }
};

async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await test().catch(() => false)) return;
    await new Promise(resolve => setTimeout(resolve, 50));  // the next look
  }
  throw new Error(`WebKit: timed out waiting for ${what}`);
}

export class WebKitBrowser {
  static async launch({ width, height }) {
    // The X screen leaves room for the window's own toolbar and for a larger resize().
    const xserver = await XServer.start({ width: Math.max(2000, width + 400),
                                          height: Math.max(1200, height + 400) });
    // Everything the browser, GTK, GStreamer and Mesa keep on disk goes into this one folder.
    const profile = mkdtempSync(join(tmpdir(), "caloriva-webkit-"));
    const folders = { HOME: "home", XDG_CACHE_HOME: "cache", XDG_CONFIG_HOME: "config",
                      XDG_DATA_HOME: "data", XDG_STATE_HOME: "state", XDG_RUNTIME_DIR: "run" };
    const environment = { ...xserver.environment() };
    for (const [variable, folder] of Object.entries(folders)) {
      environment[variable] = join(profile, folder);
      mkdirSync(environment[variable], { mode: 0o700 });
    }
    const port = await freePort();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=local"],
                         { env: environment, stdio: ["ignore", "pipe", "pipe"] });
    const browser = new WebKitBrowser(xserver, profile, driver, `http://127.0.0.1:${port}`);
    try {
      await until("WebKitWebDriver to answer", async () =>
        browser.driverEnded || (await browser.command("GET", "/status")).ready, 30);
      if (browser.driverEnded) throw new Error(`WebKit: WebKitWebDriver ended: ${browser.log}`);
      const { sessionId } = await browser.command("POST", "/session", { capabilities: {
        alwaysMatch: {
          browserName: "MiniBrowser",
          "webkitgtk:browserOptions": { binary: miniBrowser(), args: [
            // Web data in memory only.
            "--automation", "--private",
            // navigator.clipboard.write() and read() with no prompt.
            "--javascript-can-access-clipboard=true",
            "--enable-webgl=true", "--enable-smooth-scrolling=false",
          ] },
        },
      } });
      browser.session = `/session/${sessionId}`;
      // An evaluation waits for its promise as long as the caller does.
      await browser.command("POST", `${browser.session}/timeouts`, { script: null });
      browser.page = new WebKitPage(browser);
      await browser.page.resize(width, height);
    } catch (error) {
      await browser.close();
      throw error;
    }
    return browser;
  }

  constructor(xserver, profile, driver, address) {
    this.xserver = xserver;
    this.profile = profile;
    this.driver = driver;
    this.address = address;
    this.session = undefined;
    this.log = "";
    driver.stdout.on("data", chunk => { this.log += chunk; });
    driver.stderr.on("data", chunk => { this.log += chunk; });
    this.driverEnded = false;
    driver.on("exit", () => { this.driverEnded = true; });
  }

  // One WebDriver command; its value, or an error with the driver's message.
  async command(method, path, body = undefined) {
    const response = await fetch(this.address + path, {
      method, headers: { "Content-Type": "application/json; charset=utf-8" },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const { value } = await response.json();
    if (!response.ok) {
      throw new Error(`WebKit: ${method} ${path}: ${value?.error}: ${value?.message}`);
    }
    return value;
  }

  async newPage() {
    return this.page;
  }

  async close() {
    // The browser's processes, known before the driver that started them goes.
    const started = descendants(this.driver.pid);
    if (this.session) {
      await this.command("DELETE", this.session).catch(() => {});
    }
    this.driver.kill("SIGTERM");
    const ended = async () => this.driverEnded && started.every(pid => !isAlive(pid));
    await until("the browser to end", ended, 10).catch(() => {
      for (const pid of [this.driver.pid, ...started]) {
        try {
          process.kill(pid, "SIGKILL");
        } catch {
          // Already gone.
        }
      }
    });
    await this.xserver.close();
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// Kept in each document the page meets: the page's console messages and uncaught errors in an
// array, which every call of the driver empties into page.console; the count of the pointer
// releases the page received, and its last context menu event. WebDriver has no console of its
// own, and WebKit writes none in automation, so what a document says before the driver's first
// call in it (during its load, say) is not seen.
const pageHook = `
  if (!window.__driverConsole) {
    const kept = window.__driverConsole = [];
    const text = value => {
      if (value instanceof Error) {
        // Where it came from: WebKit's messages alone are often a bare "Type error".
        return value.stack ? String(value) + " at " + value.stack.split("\\n")[0] : String(value);
      }
      if (typeof value === "string") return value;
      try {
        return JSON.stringify(value) ?? String(value);
      } catch {
        return String(value);
      }
    };
    for (const level of ["log", "info", "warn", "error", "debug"]) {
      const original = console[level];
      console[level] = (...values) => {
        kept.push(values.map(text).join(" "));
        return original.apply(console, values);
      };
    }
    addEventListener("error", event =>
      kept.push("exception: " + (event.error !== undefined ? text(event.error) : event.message)));
    addEventListener("unhandledrejection", event => kept.push("exception: " + text(event.reason)));
    window.__driverPointerUps = 0;
    addEventListener("pointerup", event => { if (event.isTrusted) ++window.__driverPointerUps; },
                     true);
    addEventListener("contextmenu", event => { window.__driverMenu = event; }, true);
  }
`;
const takeConsole = `${pageHook}; return window.__driverConsole.splice(0);`;

// WebDriver's names of the keys a user presses besides characters.
const keyCodes = { Enter: "\uE007", Backspace: "\uE003", Escape: "\uE00C", Tab: "\uE004" };
const shiftKey = "\uE008";
// The X server's keyboard is a US one: these characters are typed with Shift held, which WebKit
// does not add by itself (it would type "z" for "Z").
const shifted = /^[A-Z~!@#$%^&*()_+{}|:"<>?]$/;

class WebKitPage {
  constructor(browser) {
    this.browser = browser;
    this.name = "WebKit";
    this.console = [];
    // The window's toolbar, and where the viewport lies on the X screen: known at the first resize.
    this.toolbar = undefined;
    this.viewportOnScreen = { x: 0, y: 0 };
  }

  command(method, path, body) {
    return this.browser.command(method, this.browser.session + path, body);
  }

  run(script) {
    return this.command("POST", "/execute/sync", { script, args: [] });
  }

  async readConsole() {
    this.console.push(...await this.run(takeConsole));
  }

  async open(url) {
    // The command returns once the document has loaded.
    await this.command("POST", "/url", { url });
    await this.readConsole();
  }

  async evaluate(expression) {
    // In the page's global scope as a script of its own, awaited if a promise.
    const script = `const [expression, done] = arguments;
      ${pageHook}
      const answer = outcome => done({ ...outcome, console: window.__driverConsole.splice(0) });
      const describe = error => error instanceof Error && error.stack
        ? \`\${error}\\n\${error.stack}\` : String(error);
      Promise.resolve().then(() => (0, eval)(expression))
        .then(value => answer({ value, undefined: value === undefined }),
              error => answer({ error: describe(error) }));`;
    const outcome = await this.command("POST", "/execute/async", { script, args: [expression] });
    this.console.push(...outcome.console);
    if ("error" in outcome) throw new Error(`${expression}: ${outcome.error}`);
    // WebDriver sends no undefined: null stands for it.
    return outcome.undefined ? undefined : outcome.value;
  }

  async pointer(steps) {
    await this.command("POST", "/actions", { actions: [{
      type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions: steps }] });
    await this.readConsole();
  }

  async click(x, y, button = "left") {
    if (button === "right") return this.rightClick(x, y);
    if (button !== "left") throw new Error(`WebKit: no ${button} click`);
    await this.pointer([
      { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration: 0 },
      { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]);
  }

  // WebKitGTK's automation releases any button as the left one, and from then on takes the right
  // one as held (the page sees no more pointerdown): the right click is the X server's, made with
  // xdotool at the viewport's place on the screen, and waited for until the page has its release.
  // A context menu the page lets the browser show takes that release: then the click fails.
  async rightClick(x, y) {
    const releases = () => this.run(`${pageHook}; const menu = window.__driverMenu;
      return menu && !menu.defaultPrevented && menu !== window.__driverMenuSeen
        ? (window.__driverMenuSeen = menu, -1) : window.__driverPointerUps;`);
    const before = await releases();
    const onScreen = [this.viewportOnScreen.x + Math.round(x),
                      this.viewportOnScreen.y + Math.round(y)];
    await new Promise((resolve, reject) => {
      const xdotool = spawn("xdotool", ["mousemove", ...onScreen.map(String), "click", "3"],
                            { env: this.browser.xserver.environment(), stdio: "ignore" });
      xdotool.on("error", reject);
      xdotool.on("exit", code => code === 0 ? resolve()
                                            : reject(new Error(`WebKit: xdotool ended (${code})`)));
    });
    let after = before;
    await until("the right click to reach the page", async () => {
      after = await releases();
      return after === -1 || after > before;
    }, 10);
    if (after === -1) {
      throw new Error("WebKit: the right click opened the browser's own menu, which the page " +
                      "did not prevent; the page never gets the button's release");
    }
    await this.readConsole();
  }

  async drag(from, to) {
    const at = (x, y) => ({ type: "pointerMove", x: Math.round(x), y: Math.round(y),
                            origin: "viewport", duration: 0 });
    const steps = 8;
    const moves = [];
    for (let i = 1; i <= steps; ++i) {
      moves.push(at(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps));
    }
    await this.pointer([at(from.x, from.y), { type: "pointerDown", button: 0 }, ...moves,
                        { type: "pointerUp", button: 0 }]);
  }

  // One key as the keyboard gives it: a character, or a named key such as "Enter".
  async press(key) {
    const value = keyCodes[key] ?? key;
    if (value.length !== 1 || value > "~" && !Object.values(keyCodes).includes(value)) {
      throw new Error(`WebKit: no key "${key}" on the X server's US keyboard`);
    }
    const strokes = [{ type: "keyDown", value }, { type: "keyUp", value }];
    if (shifted.test(value)) {
      strokes.unshift({ type: "keyDown", value: shiftKey });
      strokes.push({ type: "keyUp", value: shiftKey });
    }
    await this.command("POST", "/actions", { actions: [{ type: "key", id: "keyboard",
                                                         actions: strokes }] });
    await this.readConsole();
  }

  async type(text) {
    for (const character of text) {
      await this.press(character);
    }
  }

  async screenshot() {
    const png = Buffer.from(await this.command("GET", "/screenshot"), "base64");
    await this.readConsole();
    return png;
  }

  // The viewport's pixels in a rectangle, from the browser's own picture of what it shows (the
  // same as the X screen's).
  async pixels(rectangle) {
    const picture = decodePng(await this.screenshot());
    const { x, y, width, height } = rectangle;
    if (x < 0 || y < 0 || x + width > picture.width || y + height > picture.height) {
      throw new Error(`WebKit: ${JSON.stringify(rectangle)} is not inside the viewport ` +
                      `(${picture.width} × ${picture.height})`);
    }
    return crop(picture, rectangle);
  }

  async clipboard() {
    await this.readConsole();
    return this.browser.xserver.clipboard();
  }

  // The window is sized with its toolbar above the viewport, which the page sees once it has had
  // the window's new size.
  async resize(width, height) {
    const viewport = () => this.run("return [innerWidth, innerHeight];");
    if (!this.toolbar) {
      const window = await this.command("GET", "/window/rect");
      const [innerWidth, innerHeight] = await viewport();
      this.toolbar = { width: window.width - innerWidth, height: window.height - innerHeight };
    }
    const window = await this.command("POST", "/window/rect", {
      width: width + this.toolbar.width, height: height + this.toolbar.height });
    let seen = [];
    await until(`a viewport of ${width} × ${height}`, async () => {
      seen = await viewport();
      return seen[0] === width && seen[1] === height;
    }, 10).catch(error => {
      throw new Error(`${error.message} (it is ${seen[0]} × ${seen[1]})`);
    });
    this.viewportOnScreen = { x: window.x + this.toolbar.width, y: window.y + this.toolbar.height };
    await this.readConsole();
  }

  // Nothing to do: the browser is launched with the page's access to the clipboard.
  async grantClipboard() {}
}
