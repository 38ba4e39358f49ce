// A virtual X server for a browser that cannot run headless with a real clipboard (Firefox and
// WebKitGTK): it starts on a free display, and its clipboard is read with xclip, flavour by
// flavour, as a desktop program pasting from the browser would receive it.
import { execFile, spawn } from "node:child_process";
import { promisify } from "node:util";

const run = promisify(execFile);

export class XServer {
  static async start({ width = 2000, height = 1200 } = {}) {
    // Xvfb names the display it took on the descriptor given, once it accepts clients.
    const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`,
                                 "-nolisten", "tcp"],
                        { stdio: ["ignore", "ignore", "pipe", "pipe"] });
    let log = "";
    child.stderr.on("data", chunk => { log += chunk; });
    const display = await new Promise((resolve, reject) => {
      let text = "";
      child.stdio[3].on("data", chunk => {
        text += chunk;
        if (text.includes("\n")) resolve(`:${text.trim()}`);
      });
      child.on("exit", code => reject(new Error(`Xvfb ended (${code}): ${log}`)));
    });
    return new XServer(child, display);
  }

  constructor(child, display) {
    this.child = child;
    this.display = display;
    this.exited = new Promise(resolve => child.on("exit", resolve));
  }

  // The environment of a program shown on this display.
  environment() {
    return { ...process.env, DISPLAY: this.display };
  }

  // The clipboard's flavours, and the text of each one asked for: { types, [type]: text }.
  async clipboard(wanted = ["text/plain", "text/html"]) {
    const read = async target => {
      const { stdout } = await run("xclip", ["-display", this.display, "-selection", "clipboard",
                                             "-o", "-t", target], { encoding: "buffer" });
      return stdout;
    };
    const types = (await read("TARGETS").catch(() => Buffer.alloc(0))).toString("utf8")
      .split("\n").map(line => line.trim()).filter(Boolean);
    const flavours = { types };
    for (const type of wanted) {
      // A desktop program asks for plain text in UTF-8, which a browser may offer under another
      // name than text/plain: Firefox's own text/plain escapes every character beyond ASCII.
      const target = type !== "text/plain" ? type
          : ["text/plain;charset=utf-8", "UTF8_STRING", type].find(name => types.includes(name));
      if (types.includes(target)) flavours[type] = (await read(target)).toString("utf8");
    }
    return flavours;
  }

  async close() {
    this.child.kill("SIGTERM");
    await Promise.race([this.exited, new Promise(resolve => setTimeout(resolve, 3000))]);
  }
}
