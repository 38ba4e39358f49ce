// A headless Chromium driven through its DevTools protocol over a pipe (no socket, no download):
// the page test opens the page in it, clicks and types as a user does, or touches as on a tablet,
// and reads back pixels and the clipboard.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { decodePng } from "./png.mjs";

export class ChromiumBrowser {
  // `touch`: a tablet's screen, which only fingers reach.
  static async launch({ width, height, touch = false }) {
    const profile = mkdtempSync(join(tmpdir(), "caloriva-chromium-"));
    const child = spawn(process.env.CALORIVA_CHROMIUM ?? "chromium", [
      "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
      // WebGL in software, the same on every machine.
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--no-first-run", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--disable-quic", "--disable-extensions", "--mute-audio",
      `--window-size=${width},${height}`, `--user-data-dir=${profile}`, "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new ChromiumBrowser(child, profile, { width, height, touch });
    child.stderr.on("data", chunk => { browser.log += chunk; });
    return browser;
  }

  constructor(child, profile, screen) {
    this.child = child;
    this.profile = profile;
    this.screen = screen;
    this.log = "";
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.exited = new Promise(resolve => child.on("exit", resolve));
    let pending = Buffer.alloc(0);
    // Chromium answers on its fourth descriptor, one JSON message per NUL-ended piece.
    child.stdio[4].on("data", chunk => {
      pending = Buffer.concat([pending, chunk]);
      for (let end = pending.indexOf(0); end >= 0; end = pending.indexOf(0)) {
        this.receive(JSON.parse(pending.subarray(0, end).toString("utf8")));
        pending = pending.subarray(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) {
        reject(new Error(`${method}: ${message.error.message}`));
      } else {
        resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) {
      listener(message);
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = JSON.stringify({ id, method, params, sessionId });
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(message + "\0");
    });
  }

  onEvent(listener) {
    this.listeners.push(listener);
  }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    await page.send("Performance.enable");
    const { width, height, touch } = this.screen;
    if (touch) {
      await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    }
    await page.resize(width, height);
    return page;
  }

  async close() {
    this.send("Browser.close").catch(() => {});
    await Promise.race([this.exited, new Promise(resolve => setTimeout(resolve, 5000))]);
    this.child.kill("SIGKILL");
    rmSync(this.profile, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.name = "Chromium";
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    browser.onEvent(message => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled") {
        this.console.push(message.params.args.map(arg => arg.value ?? arg.description).join(" "));
      } else if (message.method === "Runtime.exceptionThrown") {
        this.console.push("exception: " + message.params.exceptionDetails.exception?.description);
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async open(url) {
    const loaded = new Promise(resolve => this.browser.onEvent(message => {
      if (message.sessionId === this.sessionId && message.method === "Page.loadEventFired") {
        resolve();
      }
    }));
    await this.send("Page.navigate", { url });
    await loaded;
  }

  // The viewport, in CSS pixels of one device pixel each; a tablet's when the screen is touched.
  async resize(width, height) {
    await this.send("Emulation.setDeviceMetricsOverride",
                    { width, height, deviceScaleFactor: 1, mobile: this.browser.screen.touch });
  }

  // The network gone, as when a classroom's Wi-Fi drops; or back.
  async setOffline(offline) {
    await this.send("Network.enable");
    await this.send("Network.emulateNetworkConditions",
                    { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }

  // A script run in every document the page opens from now on, before the page's own scripts.
  async beforeEachDocument(source) {
    await this.send("Page.addScriptToEvaluateOnNewDocument", { source });
  }

  // The room the browser gives `origin` to store in, as on a nearly full disk.
  async limitStorage(origin, bytes) {
    await this.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: bytes });
  }

  // The manifest the page links, as the browser reads it, and what keeps the browser from
  // installing the page as an app.
  async appManifest() {
    const { url, errors, data } = await this.send("Page.getAppManifest");
    const { installabilityErrors } = await this.send("Page.getInstallabilityErrors");
    return { url, errors, manifest: data ? JSON.parse(data) : null,
             installabilityErrors: installabilityErrors.map(({ errorId }) => errorId) };
  }

  async grantClipboard(origin) {
    await this.browser.send("Browser.grantPermissions", {
      origin, permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
  }

  // The clipboard's flavours, and the text of the plain and HTML ones.
  async clipboard() {
    return this.evaluate(`navigator.clipboard.read().then(async items => {
      const flavours = { types: items.flatMap(item => item.types) };
      for (const type of ["text/plain", "text/html"]) {
        const item = items.find(item => item.types.includes(type));
        if (item) flavours[type] = await (await item.getType(type)).text();
      }
      return flavours;
    })`);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression, awaitPromise: true, returnByValue: true, userGesture: true });
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    }
    return result.value;
  }

  async click(x, y, button = "left") {
    for (const type of ["mouseMoved", "mousePressed", "mouseReleased"]) {
      await this.send("Input.dispatchMouseEvent", { type, x, y, button, clickCount: 1 });
    }
  }

  async drag(from, to) {
    await this.send("Input.dispatchMouseEvent", { type: "mouseMoved", x: from.x, y: from.y });
    await this.send("Input.dispatchMouseEvent",
                    { type: "mousePressed", x: from.x, y: from.y, button: "left", clickCount: 1 });
    const steps = 8;
    for (let i = 1; i <= steps; ++i) {
      const x = from.x + (to.x - from.x) * i / steps;
      const y = from.y + (to.y - from.y) * i / steps;
      await this.send("Input.dispatchMouseEvent", { type: "mouseMoved", x, y, button: "left" });
    }
    await this.send("Input.dispatchMouseEvent",
                    { type: "mouseReleased", x: to.x, y: to.y, button: "left", clickCount: 1 });
  }

  // One key as the keyboard gives it: a character, or a named key such as "Enter".
  async press(key) {
    const named = { Enter: 13, Backspace: 8, Escape: 27, Tab: 9 };
    const code = named[key] ?? key.toUpperCase().charCodeAt(0);
    const text = key === "Enter" ? "\r" : key.length === 1 ? key : undefined;
    await this.send("Input.dispatchKeyEvent",
                    { type: "keyDown", key, text, windowsVirtualKeyCode: code });
    await this.send("Input.dispatchKeyEvent", { type: "keyUp", key, windowsVirtualKeyCode: code });
  }

  async type(text) {
    for (const character of text) {
      await this.press(character);
    }
  }

  // A finger, on a tablet's screen: a tap, a long press, a drag; and text as the tablet's
  // keyboard sends it, with no key pressed.
  async touch(type, x, y) {
    const touchPoints = type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4 }];
    await this.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  // Two taps in quick succession near each other are a double tap, which the browser turns into
  // a double click (on a title bar, a maximised window): a tap comes no sooner after the last than
  // a user's next separate tap.
  async tap(x, y) {
    const doubleTapTime = 400;  // ms, Chromium's double-tap timeout with some margin
    const since = Date.now() - (this.lastTap ?? 0);
    if (since < doubleTapTime) await new Promise(resolve => setTimeout(resolve, doubleTapTime - since));
    await this.touch("touchStart", x, y);
    await this.touch("touchEnd", x, y);
    this.lastTap = Date.now();
  }

  // The finger stays down until `opened()` has what the press opens; then it lifts.
  async longPress(x, y, opened) {
    await this.touch("touchStart", x, y);
    try {
      return await opened();
    } finally {
      await this.touch("touchEnd", x, y);
    }
  }

  async touchDrag(from, to) {
    await this.touch("touchStart", from.x, from.y);
    const steps = 8;
    for (let i = 1; i <= steps; ++i) {
      await this.touch("touchMove", from.x + (to.x - from.x) * i / steps,
                       from.y + (to.y - from.y) * i / steps);
    }
    await this.touch("touchEnd", to.x, to.y);
  }

  async insertText(text) {
    await this.send("Input.insertText", { text });
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }

  // The page's pixels in a rectangle, as RGBA bytes.
  async pixels({ x, y, width, height }) {
    const { data } = await this.send("Page.captureScreenshot",
                                     { format: "png", clip: { x, y, width, height, scale: 1 } });
    return decodePng(Buffer.from(data, "base64"));
  }
}
