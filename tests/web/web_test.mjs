// The browser build played as on a phone: Debian's chromium, headless, opens the page from a
// server on 127.0.0.1 and plays it with touch events of the DevTools protocol.
//   node --test tests/web/   (after scripts/dev.sh web; scripts/web-test.sh does both)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.TRUCKGAME_WEB_DIR || path.join(here, "..", "..", "build-web");
const W = 1280, H = 720;
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };

let server, base, browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(site, "truckgame.html")), `no browser build in ${site}`);
  server = http.createServer((req, res) => {
    const name = path.basename(new URL(req.url, "http://x").pathname);
    const file = path.join(site, name);
    if (!name || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise(r => server.listen(0, "127.0.0.1", r));
  base = `http://127.0.0.1:${server.address().port}/truckgame.html`;
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--ignore-gpu-blocklist"] });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A phone's page: touch screen, landscape.
async function open(ctx, query = "") {
  const page = await ctx.newPage();
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  const t0 = Date.now();
  await page.goto(base + query);
  await page.waitForFunction(() => window.Module && Module.calledRun &&
      JSON.parse(Module.ccall("truckgame_state", "string", [], [])) !== null, null, { timeout: 60000 });
  const startMs = Date.now() - t0;
  const cdp = await ctx.newCDPSession(page);
  const game = {
    page, errors, startMs,
    state: () => page.evaluate(() => JSON.parse(Module.ccall("truckgame_state", "string", [], []))),
    // A finger down, held for `ms`, lifted: as a player's tap, longer than one frame.
    async touch(x, y, ms = 120) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
      await page.waitForTimeout(ms);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    },
    // A screen sprite's middle; its rectangle is in pixels from the bottom-left. Waits for it to
    // show (the entry page hides its menu until the remote promotion has answered or failed).
    async sprite(name) {
      const find = st => st.objects.find(o => o.sprite && o.active && o.name === name);
      await page.waitForFunction(n => JSON.parse(Module.ccall("truckgame_state", "string", [], []))
          .objects.some(o => o.sprite && o.active && o.name === n), name, { timeout: 10000 }).catch(() => {});
      const st = await game.state();
      const o = find(st);
      assert.ok(o, `no sprite '${name}' on ${st.scene}`);
      const [x, y, w, h] = o.sprite.screenRect;
      return [x + w / 2, H - (y + h / 2)];
    },
    async waitScene(name) {
      await page.waitForFunction(n => JSON.parse(Module.ccall("truckgame_state", "string", [], [])).scene === n,
                                 name, { timeout: 20000 });
    },
  };
  return game;
}

function phone() {
  return browser.newContext({ viewport: { width: W, height: H }, hasTouch: true, isMobile: true });
}

test("a phone chooses a language, opens level 1 and drives it with the pedal; the language survives a reload", async () => {
  const ctx = await phone();
  const g = await open(ctx);
  console.log(`page open to first frame: ${g.startMs} ms`);
  assert.equal((await g.state()).scene, "baslangic");

  // The first start asks for the language: the English flag is the left one.
  const flags = (await g.state()).gui.filter(c => c.kind === "imageButton");
  const [x, y, w, h] = flags[0].rect;  // from the top-left
  await g.touch(x + w / 2, y + h / 2);
  await g.waitScene("girissayfasieng");
  assert.equal((await g.state()).settings.dil.value, "eng");

  await g.touch(...await g.sprite("Oyna"));
  await g.waitScene("main_menu");
  await g.touch(...await g.sprite("Level1"));
  await g.waitScene("level_1");

  const truck = async () => (await g.state()).objects.find(o => o.name === "Truck").position;
  const start = await truck();
  const [px, py] = await g.sprite("Gaz");
  await g.touch(px, py, 3000);  // the accelerator held for three seconds
  const end = await truck();
  const moved = Math.hypot(end[0] - start[0], end[2] - start[2]);
  console.log(`truck moved ${moved.toFixed(1)} m`);
  assert.ok(moved > 3, `the truck moved only ${moved} m`);

  const shot = await g.page.screenshot();
  assert.ok(shot.length > 50000, "the picture looks blank");
  assert.deepEqual(g.errors, []);

  // The settings live in IndexedDB: a reload goes straight to the entry page in English.
  await g.page.waitForFunction(() => !Module.syncing, null, { timeout: 10000 });
  const again = await open(ctx);
  await again.waitScene("girissayfasieng");
  assert.equal((await again.state()).settings.dil.value, "eng");
  await ctx.close();
});

test("a phone in Turkish reaches free drive and back, opens a link in a new tab, and the quit dialog's Yes ends the game with a new start offered", async () => {
  const ctx = await phone();
  const g = await open(ctx);
  const flags = (await g.state()).gui.filter(c => c.kind === "imageButton");
  const [x, y, w, h] = flags[1].rect;  // the Turkish flag
  await g.touch(x + w / 2, y + h / 2);
  await g.waitScene("girissayfasieng");
  const label = (await g.state()).objects.find(o => o.name === "LabelFreeDrive");
  assert.equal(label.label.text, "SERBEST SURUS");

  // Free drive: the car rig, driven with its pedal, and its back button to the entry page.
  await g.touch(...await g.sprite("FreeDrive"));
  await g.waitScene("carrig");
  const car = async () => (await g.state()).objects.find(o => o.name === "Car").position;
  const start = await car();
  await g.touch(...await g.sprite("gaz"), 2500);
  const end = await car();
  const moved = Math.hypot(end[0] - start[0], end[2] - start[2]);
  console.log(`free drive: the car moved ${moved.toFixed(1)} m`);
  assert.ok(moved > 2, `the car moved only ${moved} m`);
  await g.touch(...await g.sprite("BackToMenu"));
  await g.waitScene("girissayfasieng");

  // A link opens as a new tab of the browser (the tap is the user's gesture that allows it); the
  // test answers for the site, so nothing leaves the machine.
  await ctx.route("http://www.example.com/**", r => r.fulfill({ contentType: "text/html", body: "policy" }));
  const tab = ctx.waitForEvent("page", { timeout: 10000 });
  await g.touch(...await g.sprite("LinkPrivacy"));
  const opened = await tab;
  await opened.waitForLoadState();
  assert.equal(opened.url(), "http://www.example.com/privacy-policy.html");
  assert.deepEqual((await g.state()).urls, ["http://www.example.com/privacy-policy.html"]);
  await opened.close();

  // The quit dialog, opened by the browser's back (a phone's back gesture), which keeps the page:
  // No keeps the game.
  const dialogButton = async text => {
    const b = (await g.state()).gui.find(c => c.kind === "button" && c.text === text);
    return b && [b.rect[0] + b.rect[2] / 2, b.rect[1] + b.rect[3] / 2];
  };
  const address = g.page.url();
  await g.page.evaluate(() => history.back());
  await g.page.waitForFunction(() => JSON.parse(Module.ccall("truckgame_state", "string", [], []))
      .gui.some(c => c.text === "No"), null, { timeout: 10000 });
  await g.touch(...await dialogButton("No"));
  await g.page.waitForFunction(() => !JSON.parse(Module.ccall("truckgame_state", "string", [], []))
      .gui.some(c => c.text === "Yes"), null, { timeout: 10000 });
  assert.equal((await g.state()).scene, "girissayfasieng");
  assert.equal(g.page.url(), address);

  // A phone's keyboard sends the back key as Escape. Yes: a page cannot close its own tab, so the
  // frames stop and the page offers a new start.
  await g.page.keyboard.press("Escape");
  await g.page.waitForFunction(() => JSON.parse(Module.ccall("truckgame_state", "string", [], []))
      .gui.some(c => c.text === "Yes"), null, { timeout: 10000 });
  await g.touch(...await dialogButton("Yes"));
  await g.page.waitForFunction(() => Module.gameEnded === true, null, { timeout: 10000 });
  const frame = (await g.state()).frame;
  await g.page.waitForTimeout(500);
  assert.equal((await g.state()).frame, frame, "frames still run after the quit");
  const again = g.page.locator("#again");
  assert.ok(await again.isVisible());
  const box = await again.boundingBox();
  const reloaded = g.page.waitForEvent("load");
  await g.touch(box.x + box.width / 2, box.y + box.height / 2);
  await reloaded;
  await g.page.waitForFunction(() => window.Module && Module.calledRun &&
      JSON.parse(Module.ccall("truckgame_state", "string", [], [])) !== null, null, { timeout: 60000 });
  await g.waitScene("girissayfasieng");  // the language chosen before the quit was kept
  assert.equal((await g.state()).settings.dil.value, "tr");
  assert.deepEqual(g.errors, []);
  await ctx.close();
});

test("with a mouse and no touch the page plays as a desktop: F3 shows the frame rate, W drives", async () => {
  const ctx = await browser.newContext({ viewport: { width: W, height: H } });
  const g = await open(ctx, "?arg=--scene&arg=level_1");
  await g.waitScene("level_1");
  assert.equal((await g.state()).platform, "desktop");
  await g.page.keyboard.press("F3");
  await g.page.waitForFunction(() => JSON.parse(Module.ccall("truckgame_state", "string", [], []))
      .gui.some(c => c.kind === "label" && /^FPS: [0-9]/.test(c.text)), null, { timeout: 10000 });
  const truck = async () => (await g.state()).objects.find(o => o.name === "Truck").position;
  const start = await truck();
  await g.page.keyboard.down("w");
  await g.page.waitForTimeout(2500);
  await g.page.keyboard.up("w");
  const end = await truck();
  assert.ok(Math.hypot(end[0] - start[0], end[2] - start[2]) > 3, "W did not drive the truck");
  assert.deepEqual(g.errors, []);
  await ctx.close();
});

test("level 5's frame time in the browser", async () => {
  const ctx = await phone();
  const g = await open(ctx, "?arg=--scene&arg=level_5");
  await g.waitScene("level_5");
  const f0 = (await g.state()).frame, t0 = Date.now();
  await g.page.waitForTimeout(4000);
  const frames = (await g.state()).frame - f0, ms = Date.now() - t0;
  console.log(`level_5 in the browser: ${frames} frames in ${ms} ms, ${(ms / frames).toFixed(1)} ms a frame`);
  assert.ok(frames > 10);
  await ctx.close();
});
