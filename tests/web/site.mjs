// The browser build's site served as docs/manual.md tells a web server to: each file's brotli or
// gzip copy where the browser accepts it (Content-Encoding, the plain file's type), the service
// worker and the page never cached by the HTTP cache. Shared by the test and the bench.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.TRUCKGAME_WEB_DIR || path.join(here, "..", "..", "build-web", "site");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };

/// Serves `dir` on 127.0.0.1; `missing` lists names answered with 404 as if not on the server.
/// Every request and its answer are kept in `log`.
export async function serve(dir = siteDir) {
  const site = { log: [], missing: new Set() };
  site.server = http.createServer((req, res) => {
    const name = path.basename(new URL(req.url, "http://x").pathname) || "truckgame.html";
    const file = path.join(dir, name);
    if (site.missing.has(name) || !fs.existsSync(file) || name.endsWith(".br") || name.endsWith(".gz")) {
      site.log.push({ name, status: 404 });
      res.writeHead(404);
      res.end();
      return;
    }
    const accepts = String(req.headers["accept-encoding"] || "");
    let sent = file, encoding = null;
    if (/\bbr\b/.test(accepts) && fs.existsSync(file + ".br")) [sent, encoding] = [file + ".br", "br"];
    else if (/\bgzip\b/.test(accepts) && fs.existsSync(file + ".gz")) [sent, encoding] = [file + ".gz", "gzip"];
    const headers = { "Content-Type": types[path.extname(name)] || "application/octet-stream",
                      "Content-Length": fs.statSync(sent).size, "Vary": "Accept-Encoding",
                      "Cache-Control": "no-cache" };
    if (encoding) headers["Content-Encoding"] = encoding;
    site.log.push({ name, status: 200, encoding, bytes: headers["Content-Length"],
                    at: Date.now() - (site.since || 0) });
    res.writeHead(200, headers);
    fs.createReadStream(sent).pipe(res);
  });
  await new Promise(r => site.server.listen(0, "127.0.0.1", r));
  site.base = `http://127.0.0.1:${site.server.address().port}/`;
  site.page = site.base + "truckgame.html";
  site.close = () => new Promise(r => site.server.close(r));
  return site;
}

/// Debian's chromium (or CHROMIUM), headless, drawing WebGL2 in software.
export function launch(extraArgs = []) {
  return chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--disable-background-networking", "--disable-component-update", "--no-first-run",
           ...extraArgs] });
}

/// The game's state as the headless dump writes it (null before the first frame).
export function stateOf(page) {
  return page.evaluate(() => window.Module && Module.calledRun && !Module.failed
      ? JSON.parse(Module.ccall("truckgame_state", "string", [], [])) : null);
}

/// Waits until the game has drawn its first frame.
export async function started(page, timeout = 60000) {
  await page.waitForFunction(() => window.Module && Module.calledRun && Module.firstFrameAt !== undefined &&
      JSON.parse(Module.ccall("truckgame_state", "string", [], [])) !== null, null, { timeout });
}
