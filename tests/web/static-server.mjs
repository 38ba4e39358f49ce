// A plain static server for the page's folder, on the loopback, that the page tests open the page
// from. The offline tests change the folder it serves, make it refuse every request as a network
// gone would, make a file missing, and read which files were asked for.
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { extname, join, normalize } from "node:path";

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
                ".wasm": "application/wasm", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };

// The site: `origin`, and what a test may change: `folder`, `offline`, `missing` (paths such as
// "/service-worker.js" answered 404); `requests` lists the paths asked for while online.
export async function serveFolder(folder) {
  const site = { folder, offline: false, missing: new Set(), requests: [] };
  const server = createServer((request, response) => {
    if (site.offline) {
      request.socket.destroy();
      return;
    }
    const path = normalize(decodeURIComponent(new URL(request.url, "http://page").pathname));
    site.requests.push(path);
    try {
      if (site.missing.has(path)) throw new Error(`${path} is missing`);
      const body = readFileSync(join(site.folder, path === "/" ? "index.html" : path));
      response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream",
                                "Content-Length": body.length });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  site.origin = `http://127.0.0.1:${server.address().port}`;
  site.close = () => {
    server.closeAllConnections();
    server.close();
  };
  return site;
}
