// A plain static server for the page's folder, on the loopback, that the page tests open the page
// from. The offline tests change the folder it serves, make it refuse every request as a network
// gone would, make a file missing, and read which files were asked for. With `holdBackWasm`, the
// .wasm's last piece waits until the page says, by asking for /compiling, that it has begun
// compiling the program: `compiledWhileArriving` tells whether it did within 30 s.
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { extname, join, normalize } from "node:path";

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
                ".wasm": "application/wasm", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };

// The site: `origin`, and what a test may change: `folder`, `offline`, `missing` (paths such as
// "/service-worker.js" answered 404); `requests` lists the paths asked for while online.
export async function serveFolder(folder, { holdBackWasm = false } = {}) {
  const site = { folder, offline: false, missing: new Set(), requests: [] };
  let compilingBegan;
  const compiling = new Promise(resolve => { compilingBegan = resolve; });
  const server = createServer(async (request, response) => {
    if (site.offline) {
      request.socket.destroy();
      return;
    }
    const path = normalize(decodeURIComponent(new URL(request.url, "http://page").pathname));
    if (path === "/compiling") {
      compilingBegan();
      response.writeHead(204).end();
      return;
    }
    site.requests.push(path);
    let body;
    try {
      if (site.missing.has(path)) throw new Error(`${path} is missing`);
      body = readFileSync(join(site.folder, path === "/" ? "index.html" : path));
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream",
                              "Content-Length": body.length });
    if (!holdBackWasm || extname(path) !== ".wasm") {
      response.end(body);
      return;
    }
    const tail = Math.min(65536, body.length);
    response.write(body.subarray(0, body.length - tail));
    let limit;
    site.compiledWhileArriving = await Promise.race([
      compiling.then(() => true),
      new Promise(resolve => { limit = setTimeout(resolve, 30000, false); })]);
    clearTimeout(limit);
    response.end(body.subarray(body.length - tail));
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  site.origin = `http://127.0.0.1:${server.address().port}`;
  site.close = () => {
    server.closeAllConnections();
    server.close();
  };
  return site;
}
