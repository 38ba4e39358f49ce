// A headless Chromium driven through its DevTools protocol over a pipe (no socket, no download):
// the page test opens the page in it, clicks and types as a user does, and reads back pixels and
// the clipboard.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export class Browser {
  static async launch(executable, { width, height }) {
    const profile = mkdtempSync(join(tmpdir(), "caloriva-chromium-"));
    const child = spawn(executable, [
      "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
      // WebGL in software, the same on every machine.
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--no-first-run", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--disable-quic", "--disable-extensions", "--mute-audio",
      `--window-size=${width},${height}`, `--user-data-dir=${profile}`, "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Browser(child, profile);
    child.stderr.on("data", chunk => { browser.log += chunk; });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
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
    return new Page(this, sessionId);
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

  // The page's pixels in a rectangle, as RGBA bytes read by the browser itself from a PNG.
  async pixels({ x, y, width, height }) {
    const { data } = await this.send("Page.captureScreenshot",
                                     { format: "png", clip: { x, y, width, height, scale: 1 } });
    return this.decodePng(data);
  }

  async decodePng(base64) {
    return this.evaluate(`(async () => {
      const image = new Image();
      image.src = "data:image/png;base64,${base64}";
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const rgba = context.getImageData(0, 0, image.width, image.height).data;
      let text = "";
      for (let i = 0; i < rgba.length; i += 0x8000) {
        text += String.fromCharCode(...rgba.subarray(i, i + 0x8000));
      }
      return { width: image.width, height: image.height, rgba: btoa(text) };
    })()`).then(({ width, height, rgba }) => ({ width, height, rgba: Buffer.from(rgba, "base64") }));
  }
}
