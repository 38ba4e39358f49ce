// Firefox ESR driven through WebDriver BiDi, which it speaks by itself over a WebSocket (node runs
// with --experimental-websocket): it shows its window on a virtual X server of its own, so that
// what the page copies reaches a real X clipboard, and the page test clicks, types and reads
// pixels in it as in the other engines.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { decodePng } from "./png.mjs";
import { XServer } from "./xserver.mjs";

// The machine has no network: nothing of Firefox's own may try to reach one (updates, telemetry,
// remote settings, safe browsing, portal and connectivity checks, push, plugins, suggestions).
const preferences = {
  "app.normandy.api_url": "",
  "app.normandy.enabled": false,
  "app.update.auto": false,
  "app.update.checkInstallTime": false,
  "app.update.disabledForTesting": true,
  "app.update.enabled": false,
  "browser.aboutwelcome.enabled": false,
  "browser.discovery.enabled": false,
  "browser.newtabpage.enabled": false,
  "browser.newtabpage.activity-stream.feeds.system.topstories": false,
  "browser.newtabpage.activity-stream.feeds.topsites": false,
  "browser.ping-centre.telemetry": false,
  "browser.region.network.url": "",
  "browser.region.update.enabled": false,
  "browser.safebrowsing.blockedURIs.enabled": false,
  "browser.safebrowsing.downloads.enabled": false,
  "browser.safebrowsing.downloads.remote.enabled": false,
  "browser.safebrowsing.malware.enabled": false,
  "browser.safebrowsing.phishing.enabled": false,
  "browser.safebrowsing.update.enabled": false,
  "browser.search.update": false,
  "browser.sessionstore.resume_from_crash": false,
  "browser.shell.checkDefaultBrowser": false,
  "browser.startup.homepage": "about:blank",
  "browser.startup.homepage_override.mstone": "ignore",
  "browser.startup.page": 0,
  "browser.tabs.warnOnClose": false,
  "browser.topsites.contile.enabled": false,
  "browser.translations.enable": false,
  "browser.uitour.enabled": false,
  "browser.urlbar.suggest.searches": false,
  "browser.warnOnQuit": false,
  "captivedetect.canonicalURL": "",
  "datareporting.healthreport.uploadEnabled": false,
  "datareporting.policy.dataSubmissionEnabled": false,
  "datareporting.policy.dataSubmissionPolicyBypassNotification": true,
  "datareporting.usage.uploadEnabled": false,
  "dom.push.connection.enabled": false,
  "extensions.blocklist.enabled": false,
  "extensions.getAddons.cache.enabled": false,
  "extensions.systemAddon.update.enabled": false,
  "extensions.update.enabled": false,
  "geo.provider.network.url": "",
  "identity.fxaccounts.enabled": false,
  "media.gmp-manager.url": "",
  "media.gmp-gmpopenh264.enabled": false,
  "network.captive-portal-service.enabled": false,
  "network.connectivity-service.enabled": false,
  "network.dns.disablePrefetch": true,
  "network.http.speculative-parallel-limit": 0,
  "network.predictor.enabled": false,
  "network.prefetch-next": false,
  "network.trr.mode": 5,
  "services.settings.server": "data:,#remote-settings-dummy/v1",
  "toolkit.telemetry.archive.enabled": false,
  "toolkit.telemetry.enabled": false,
  "toolkit.telemetry.server": "",
  "toolkit.telemetry.unified": false,
  // The page is driven as a focused window would be, though no window manager gives it focus.
  "focusmanager.testmode": true,
  "remote.prefs.recommended": true,
  // The page's program writes and reads the clipboard as the user's clicks ask, with no prompt.
  "dom.events.asyncClipboard.clipboardItem": true,
  "dom.events.testing.asyncClipboard": true,
  // One CSS pixel is one screen pixel, with the page's colours as given.
  "layout.css.devPixelsPerPx": "1",
  "gfx.color_management.mode": 0,
  // WebGL 2 whatever Firefox makes of the GL driver, here Mesa's llvmpipe in software.
  "webgl.force-enabled": true,
  "toolkit.cosmeticAnimations.enabled": false,
  "layout.spellcheckDefault": 0,
};

// How long Firefox may take to start, answer, or load a page, whatever the machine's load.
const patience = 60_000;

export class FirefoxBrowser {
  static async launch({ width, height }) {
    if (!globalThis.WebSocket) {
      throw new Error("Firefox is driven over a WebSocket: run node with --experimental-websocket");
    }
    // The window fills the screen, which leaves the toolbars above the page plenty of room and
    // the page room to grow.
    const size = { width: Math.max(2000, width + 200), height: Math.max(1200, height + 300) };
    const screen = await XServer.start(size);
    const profile = mkdtempSync(join(tmpdir(), "caloriva-firefox-"));
    writeFileSync(join(profile, "user.js"), Object.entries(preferences)
      .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`)
      .join(""));
    const child = spawn("firefox-esr", [
      "--remote-debugging-port=0", "--no-remote", "--profile", profile,
      "--width", String(size.width), "--height", String(size.height), "about:blank",
    ], {
      // Its own process group, so that the content processes end with it if it must be killed.
      detached: true,
      stdio: ["ignore", "ignore", "pipe"],
      // Firefox's own services stay off the network, and its caches in the profile.
      env: { ...screen.environment(), MOZ_CRASHREPORTER_DISABLE: "1",
             MOZ_DISABLE_NONLOCAL_CONNECTIONS: "1",
             XDG_CACHE_HOME: join(profile, "cache"), XDG_CONFIG_HOME: join(profile, "config") },
    });
    const browser = new FirefoxBrowser(child, profile, screen);
    // Firefox outlives a test that ends without close(): whatever ends it, the browser goes too.
    process.on("exit", browser.abandon);
    try {
      const address = await browser.listening();
      await browser.connect(`${address}/session`);
      await browser.send("session.new", { capabilities: { alwaysMatch: {} } });
      await browser.send("session.subscribe", { events: ["log.entryAdded"] });
      browser.viewport = { width, height };
    } catch (error) {
      await browser.close();
      throw error;
    }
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
    this.exited = new Promise(resolve => {
      child.on("exit", resolve);
      child.on("error", error => { this.log += `${error.message}\n`; resolve(); });
    });
    child.stderr.on("data", chunk => { this.log += chunk; });
    this.abandon = () => {
      this.kill();
      screen.child.kill("SIGKILL");
      rmSync(profile, { recursive: true, force: true });
    };
  }

  // The browser and its content processes, all in the one group it leads.
  kill() {
    try {
      process.kill(-this.child.pid, "SIGKILL");
    } catch {
      // It had ended already.
    }
  }

  // Firefox names the address it took on its standard error once it accepts sessions.
  listening() {
    return new Promise((resolve, reject) => {
      const look = () => {
        const found = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(this.log);
        if (found) finish(() => resolve(found[1]));
      };
      const timer = setTimeout(() => finish(() => reject(
        new Error(`Firefox did not start in time:\n${this.log}`))), patience);
      const ended = code =>
        finish(() => reject(new Error(`Firefox ended (${code}):\n${this.log}`)));
      const finish = settle => {
        clearTimeout(timer);
        this.child.stderr.off("data", look);
        this.child.off("exit", ended);
        this.child.off("error", ended);
        settle();
      };
      this.child.stderr.on("data", look);
      this.child.on("exit", ended);
      this.child.on("error", ended);
      look();
    });
  }

  connect(url) {
    this.socket = new WebSocket(url);
    this.socket.addEventListener("message", event => this.receive(JSON.parse(event.data)));
    this.socket.addEventListener("close", () => {
      for (const { reject, method } of this.waiting.values()) {
        reject(new Error(`${method}: Firefox closed the connection`));
      }
      this.waiting.clear();
    });
    return new Promise((resolve, reject) => {
      this.socket.addEventListener("open", resolve, { once: true });
      this.socket.addEventListener("error", () => reject(new Error(`no connection to ${url}`)),
                                   { once: true });
    });
  }

  receive(message) {
    if (message.id !== undefined && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.type === "error") {
        reject(new Error(`${method}: ${message.error}: ${message.message}`));
      } else {
        resolve(message.result);
      }
      return;
    }
    if (message.type === "event") {
      for (const listener of this.listeners) {
        listener(message);
      }
    }
  }

  send(method, params = {}) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiting.delete(id);
        reject(new Error(`${method}: no answer from Firefox in ${patience / 1000} s`));
      }, patience);
      this.waiting.set(id, {
        resolve: result => { clearTimeout(timer); resolve(result); },
        reject: error => { clearTimeout(timer); reject(error); },
        method,
      });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }

  onEvent(listener) {
    this.listeners.push(listener);
  }

  async newPage() {
    const { contexts } = await this.send("browsingContext.getTree", { maxDepth: 0 });
    const page = new FirefoxPage(this, contexts[0].context);
    await page.resize(this.viewport.width, this.viewport.height);
    return page;
  }

  async close() {
    if (this.socket?.readyState === WebSocket.OPEN) {
      this.send("browser.close").catch(() => {});
    }
    const ended = await Promise.race([this.exited.then(() => true),
                                      new Promise(resolve => setTimeout(resolve, 10_000))]);
    if (!ended) {
      this.kill();
      await this.exited;
    }
    process.off("exit", this.abandon);
    this.socket?.close();
    await this.screen.close();
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// The keys a test presses by name, as WebDriver codes them.
const namedKeys = { Enter: "\uE007", Backspace: "\uE003", Escape: "\uE00C", Tab: "\uE004" };

export class FirefoxPage {
  constructor(browser, context) {
    this.browser = browser;
    this.context = context;
    this.name = "Firefox";
    this.console = [];
    browser.onEvent(({ method, params }) => {
      if (method !== "log.entryAdded" || params.source?.context !== context) return;
      this.console.push(params.type === "javascript" ? `exception: ${params.text}` : params.text);
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, { context: this.context, ...params });
  }

  async open(url) {
    await this.send("browsingContext.navigate", { url, wait: "complete" });
  }

  async evaluate(expression) {
    const answer = await this.browser.send("script.evaluate", {
      expression, target: { context: this.context }, awaitPromise: true,
      resultOwnership: "none", userActivation: true });
    if (answer.type === "exception") {
      throw new Error(`${expression}: ${answer.exceptionDetails.text}`);
    }
    return plain(answer.result);
  }

  // One sequence of a mouse's moves and presses, every step a real input event in the page.
  mouse(actions) {
    return this.browser.send("input.performActions", {
      context: this.context,
      actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }],
    });
  }

  async click(x, y, button = "left") {
    const code = { left: 0, right: 2 }[button];
    await this.mouse([{ type: "pointerMove", x, y, origin: "viewport" },
                      { type: "pointerDown", button: code }, { type: "pointerUp", button: code }]);
  }

  async drag(from, to) {
    const steps = 8;
    const moves = [];
    for (let i = 1; i <= steps; ++i) {
      const x = from.x + (to.x - from.x) * i / steps;
      const y = from.y + (to.y - from.y) * i / steps;
      moves.push({ type: "pointerMove", x, y, origin: "viewport" });
    }
    await this.mouse([{ type: "pointerMove", x: from.x, y: from.y, origin: "viewport" },
                      { type: "pointerDown", button: 0 }, ...moves,
                      { type: "pointerUp", button: 0 }]);
  }

  // One key as the keyboard gives it: a character, or a named key such as "Enter".
  async press(key) {
    const value = namedKeys[key] ?? key;
    await this.browser.send("input.performActions", {
      context: this.context,
      actions: [{ type: "key", id: "keyboard",
                  actions: [{ type: "keyDown", value }, { type: "keyUp", value }] }],
    });
  }

  async type(text) {
    for (const character of text) {
      await this.press(character);
    }
  }

  async screenshot({ x = 0, y = 0, width, height } = this.browser.viewport) {
    const { data } = await this.send("browsingContext.captureScreenshot", {
      origin: "viewport", format: { type: "image/png" },
      clip: { type: "box", x, y, width, height } });
    return Buffer.from(data, "base64");
  }

  async pixels(rectangle) {
    return decodePng(await this.screenshot(rectangle));
  }

  async clipboard() {
    return this.browser.screen.clipboard(["text/plain", "text/html"]);
  }

  async resize(width, height) {
    await this.send("browsingContext.setViewport",
                    { viewport: { width, height }, devicePixelRatio: 1 });
    this.browser.viewport = { width, height };
  }

  // The preferences given at launch let the page write and read the clipboard without a prompt.
  async grantClipboard() {}
}

// A value as BiDi describes it, made the plain JSON-like value the page had.
function plain(remote) {
  switch (remote.type) {
    case "undefined":
      return undefined;
    case "null":
      return null;
    case "string":
    case "boolean":
      return remote.value;
    case "number":
      return typeof remote.value === "number" ? remote.value : Number(remote.value);
    case "bigint":
      return BigInt(remote.value);
    case "array":
    case "set":
      return (remote.value ?? []).map(plain);
    case "object":
    case "map":
      return Object.fromEntries((remote.value ?? []).map(([key, value]) =>
        [typeof key === "string" ? key : plain(key), plain(value)]));
    case "date":
      return remote.value;
    default:
      return remote.value === undefined ? null : remote.value;
  }
}
