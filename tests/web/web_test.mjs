// The browser build played as on a phone: Debian's chromium, headless, opens the page from a
// server on 127.0.0.1 (tests/web/site.mjs, set up as the manual's server) and plays it with touch
// events of the DevTools protocol.
//   node --test tests/web/   (after scripts/dev.sh web; scripts/web-test.sh does both)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { serve, launch, siteDir, stateOf, started } from "./site.mjs";

const W = 1280, H = 720;
let site, base, browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(siteDir, "truckgame.html")), `no browser build in ${siteDir}`);
  site = await serve();
  base = site.page;
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// A phone's page: touch screen, landscape. `screenHeight` is the page's height in the game's
// pixels (sprite rectangles count from the bottom).
async function open(ctx, query = "", { screenHeight = H } = {}) {
  const page = await ctx.newPage();
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  const t0 = Date.now();
  await page.goto(base + query);
  await started(page);
  const startMs = Date.now() - t0;
  const cdp = await ctx.newCDPSession(page);
  const game = {
    page, errors, startMs, cdp,
    state: () => stateOf(page),
    // A finger down, held for `ms`, lifted: as a player's tap, longer than one frame. In CSS
    // pixels.
    async touch(x, y, ms = 120) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
      await page.waitForTimeout(ms);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    },
    // A screen sprite's middle in CSS pixels; its rectangle is in the game's pixels from the
    // bottom-left. Waits for it to show (the entry page hides its menu until the remote promotion
    // has answered or failed, where one is configured).
    async sprite(name) {
      const find = st => st.objects.find(o => o.sprite && o.active && o.name === name);
      await page.waitForFunction(n => JSON.parse(Module.ccall("truckgame_state", "string", [], []))
          .objects.some(o => o.sprite && o.active && o.name === n), name, { timeout: 10000 }).catch(() => {});
      const st = await game.state();
      const o = find(st);
      assert.ok(o, `no sprite '${name}' on ${st.scene}`);
      const [x, y, w, h] = o.sprite.screenRect;
      const k = await page.evaluate(() => devicePixelRatio);
      return [(x + w / 2) / k, (st.screen[1] - (y + h / 2)) / k];
    },
    async waitScene(name) {
      await page.waitForFunction(n => JSON.parse(Module.ccall("truckgame_state", "string", [], [])).scene === n,
                                 name, { timeout: 20000 });
    },
    // A GUI button's middle in CSS pixels (GUI rectangles count from the top-left).
    async button(text) {
      const b = (await game.state()).gui.find(c => c.kind === "button" && c.text === text);
      const k = await page.evaluate(() => devicePixelRatio);
      return b && [(b.rect[0] + b.rect[2] / 2) / k, (b.rect[1] + b.rect[3] / 2) / k];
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
  // The page follows: its language and its own texts.
  await g.page.waitForFunction(() => document.documentElement.lang === "tr", null, { timeout: 5000 });
  assert.equal(await g.page.locator("#again").innerText(), "YENİDEN OYNA");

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

// --- A phone's page at a phone's pixel ratio ----------------------------------------------------

const LANDSCAPE = { width: 915, height: 412 }, PORTRAIT = { width: 412, height: 915 };

function phoneAt(viewport) {
  return browser.newContext({ viewport, deviceScaleFactor: 2.6, hasTouch: true, isMobile: true });
}

// The game's frame counter, read twice: whether frames ran in between.
async function framesRun(page, ms = 600) {
  const f0 = (await stateOf(page)).frame;
  await page.waitForTimeout(ms);
  return (await stateOf(page)).frame - f0;
}

// Every drawn control of the level lies inside the screen.
function controlsOutside(st) {
  const [W, H] = st.screen;
  return st.objects.filter(o => o.sprite && o.active && o.sprite.enabled && o.sprite.texture)
      .filter(o => {
        const [x, y, w, h] = o.sprite.screenRect;
        return x < -0.5 || y < -0.5 || x + w > W + 0.5 || y + h > H + 0.5;
      }).map(o => `${o.name} ${JSON.stringify(o.sprite.screenRect)}`);
}

const paused = st => st.objects.some(o => o.components?.some(c => c.type === "z_cameraakontrol" &&
                                                               c.fields.pausemi === true));

test("a phone at pixel ratio 2.6: upright it asks to turn and holds the game; turned mid-level it holds it again, and back in landscape the level waits paused with its controls on the screen", async () => {
  const ctx = await phoneAt(PORTRAIT);
  const page = await ctx.newPage();
  await page.goto(base + "?arg=--scene&arg=level_1");
  // No language stored yet: the card speaks both.
  const card = page.locator("#turn");
  await card.waitFor({ state: "visible" });
  assert.match(await card.innerText(), /Turn your phone.*telefonunuzu/s);
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => Module.firstFrameAt), undefined, "a frame ran upright");

  await page.setViewportSize(LANDSCAPE);
  await started(page);
  assert.ok(await card.isHidden());
  let st = await stateOf(page);
  assert.equal(st.scene, "level_1");
  // One rounding: the game's screen is the canvas's own size.
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(st.screen, canvas);
  assert.deepEqual(canvas, [Math.round(915 * 2.6), Math.round(412 * 2.6)]);
  assert.deepEqual(controlsOutside(st), []);
  assert.ok(!paused(st));

  // Upright mid-level: held, game time stands still.
  await page.waitForTimeout(1500);
  await page.setViewportSize(PORTRAIT);
  await card.waitFor({ state: "visible" });
  const time = (await stateOf(page)).time;
  assert.equal(await framesRun(page), 0, "frames ran while upright");
  assert.equal((await stateOf(page)).time, time);

  await page.setViewportSize(LANDSCAPE);
  await page.waitForFunction(() => !Module.held(), null, { timeout: 5000 });
  assert.ok(await framesRun(page) > 0);
  st = await stateOf(page);
  assert.deepEqual(st.screen, await page.evaluate(() => [Module.canvas.width, Module.canvas.height]));
  assert.deepEqual(controlsOutside(st), []);
  assert.ok(paused(st), "the level did not pause");
  assert.equal(st.timeScale, 0);
  await ctx.close();
});

test("touch areas of small buttons are a fingertip wide at pixel ratio 2.6, without moving what is drawn", async () => {
  const ctx = await phoneAt(LANDSCAPE);
  const g = await open(ctx);
  const flags = (await g.state()).gui.filter(c => c.kind === "imageButton");
  const [x, y, w, h] = flags[0].rect;
  await g.touch((x + w / 2) / 2.6, (y + h / 2) / 2.6);
  await g.waitScene("girissayfasieng");
  const st = await g.state();
  const link = st.objects.find(o => o.name === "LinkPrivacy" && o.sprite);
  const [lx, ly, lw, lh] = link.sprite.screenRect;
  assert.ok(lh / 2.6 < 48, `the privacy link is ${lh / 2.6} points high already`);
  // A touch just above the drawn link (inside a 48-point area about its middle) opens it.
  await ctx.route("http://www.example.com/**", r => r.fulfill({ contentType: "text/html", body: "policy" }));
  const tab = ctx.waitForEvent("page", { timeout: 10000 });
  const above = ly + lh + (48 * 2.6 - lh) / 2 - 3;
  await g.touch((lx + lw / 2) / 2.6, (st.screen[1] - above) / 2.6);
  const opened = await tab;
  await opened.close();
  const after = (await g.state()).objects.find(o => o.name === "LinkPrivacy" && o.sprite);
  assert.deepEqual(after.sprite.screenRect, link.sprite.screenRect);
  assert.deepEqual(g.errors, []);
  await ctx.close();
});

// --- Failures say so -----------------------------------------------------------------------

async function chooseEnglish(g) {
  const flags = (await g.state()).gui.filter(c => c.kind === "imageButton");
  const [x, y, w, h] = flags[0].rect;
  await g.touch(x + w / 2, y + h / 2);
  await g.waitScene("girissayfasieng");
}

for (const [what, breakIt] of [
  ["has no IndexedDB", () => { Object.defineProperty(window, "indexedDB", { value: undefined }); }],
  ["refuses to open IndexedDB", () => {
    IDBFactory.prototype.open = function () {
      const req = { error: new DOMException("refused for the test", "UnknownError") };
      setTimeout(() => req.onerror && req.onerror({ target: req, preventDefault() {} }));
      return req;
    };
  }],
]) {
  test(`a browser that ${what}: the page says progress can't be saved, and the game plays on`, async () => {
    const ctx = await phone();
    await ctx.addInitScript(breakIt);
    const g = await open(ctx);
    const notice = g.page.locator("#notice");
    assert.ok(await notice.isVisible());
    assert.equal(await notice.innerText(), "Progress can't be saved in this browser.");
    await chooseEnglish(g);
    await g.touch(...await g.sprite("Oyna"));
    await g.waitScene("main_menu");
    // The language chosen lives only in memory: a new visit asks again, and says it in English
    // (the page's texts follow the language, which the page keeps apart).
    const again = await open(ctx);
    assert.equal((await again.state()).scene, "baslangic");
    assert.equal(await again.page.locator("#notice").innerText(), "Progress can't be saved in this browser.");
    assert.deepEqual(g.errors, []);
    assert.deepEqual(again.errors, []);
    await ctx.close();
  });
}

test("a browser without WebGL 2 says so on the page, with a reload, and stops the downloads", async () => {
  const noWebgl2 = await launch(["--disable-webgl2"]);
  try {
    const ctx = await noWebgl2.newContext({ viewport: { width: W, height: H } });
    const page = await ctx.newPage();
    const failed = [];
    page.on("requestfailed", r => failed.push(path.basename(new URL(r.url()).pathname)));
    await page.goto(base);
    await page.locator("#failed").waitFor({ state: "visible", timeout: 10000 });
    assert.match(await page.locator("#failed-text").innerText(), /WebGL 2/);
    assert.ok(await page.locator("#reload").isVisible());
    await page.waitForTimeout(500);
    assert.ok(failed.includes("truckgame.wasm"), "the .wasm's download went on");
    assert.equal(await page.evaluate(() => Module.calledRun), undefined);
    await ctx.close();
  } finally {
    await noWebgl2.close();
  }
});

test("a missing .wasm: the page says a file could not be loaded, in the stored language, and its reload starts the game once the file is back", async () => {
  const ctx = await phone();
  await ctx.addInitScript(() => localStorage.setItem("truckgame.language", "tr"));
  site.missing.add("truckgame.wasm");
  const page = await ctx.newPage();
  try {
    await page.goto(base);
    await page.locator("#failed").waitFor({ state: "visible", timeout: 20000 });
    assert.match(await page.locator("#failed-text").innerText(), /dosyası yüklenemedi/);
    assert.match(await page.locator("#failed-why").innerText(), /truckgame\.wasm: 404/);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "tr");
  } finally {
    site.missing.delete("truckgame.wasm");
  }
  const box = await page.locator("#reload").boundingBox();
  const cdp = await ctx.newCDPSession(page);
  const reloaded = page.waitForEvent("load");
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart",
    touchPoints: [{ x: box.x + box.width / 2, y: box.y + box.height / 2, id: 1 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await reloaded;
  await started(page);
  await ctx.close();
});

test("a wasm abort mid-game shows the failure card, not a frozen canvas", async () => {
  const ctx = await phone();
  const g = await open(ctx);
  await g.page.evaluate(() => setTimeout(() => abort("a test's abort")));
  await g.page.locator("#failed").waitFor({ state: "visible", timeout: 10000 });
  assert.equal(await g.page.locator("#failed-text").innerText(), "The game stopped because of an error.");
  assert.match(await g.page.locator("#failed-why").innerText(), /a test's abort/);
  await ctx.close();
});

// --- The GL context, the hidden tab ---------------------------------------------------------

test("the GL context lost mid-level holds the game; restored, the game draws again and plays on", async () => {
  const ctx = await phone();
  const g = await open(ctx, "?arg=--scene&arg=level_1");
  await g.waitScene("level_1");
  await g.page.evaluate(() => { window.loseContext = Module.ctx.getExtension("WEBGL_lose_context"); });
  await g.page.evaluate(() => loseContext.loseContext());
  await g.page.waitForFunction(() => Module.contextLost === true, null, { timeout: 5000 });
  const time = (await g.state()).time;
  assert.equal(await framesRun(g.page), 0, "frames ran without a context");
  assert.equal((await g.state()).time, time);
  await g.page.evaluate(() => loseContext.restoreContext());
  await g.page.waitForFunction(() => Module.contextLost === false, null, { timeout: 5000 });
  assert.ok(await framesRun(g.page) > 0, "no frames after the context came back");
  const st = await g.state();
  assert.ok(!paused(st) && st.timeScale === 1, "the level should go on by itself");
  const truck = async () => (await g.state()).objects.find(o => o.name === "Truck").position;
  const start = await truck();
  await g.touch(...await g.sprite("Gaz"), 2000);
  const end = await truck();
  assert.ok(Math.hypot(end[0] - start[0], end[2] - start[2]) > 2, "the truck did not drive after the restore");
  const shot = await g.page.screenshot();
  assert.ok(shot.length > 50000, "the picture looks blank after the restore");
  assert.deepEqual(g.errors, []);
  await ctx.close();
});

test("the tab hidden mid-level: sound suspended and frames held; back, the level waits under its pause overlay", async () => {
  const ctx = await phone();
  const g = await open(ctx, "?arg=--scene&arg=level_1");
  await g.waitScene("level_1");
  await g.touch(...await g.sprite("Gaz"), 800);  // the player's gesture lets the sound start
  await g.page.waitForFunction(() => Module.audioStates().length > 0 &&
      Module.audioStates().every(s => s === "running"), null, { timeout: 5000 });
  const setHidden = hidden => g.page.evaluate(h => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => h ? "hidden" : "visible" });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await g.page.waitForFunction(() => Module.audioStates().every(s => s === "suspended"), null, { timeout: 5000 });
  assert.equal(await framesRun(g.page), 0, "frames ran while hidden");
  await setHidden(false);
  await g.page.waitForFunction(() => Module.audioStates().every(s => s === "running"), null, { timeout: 5000 });
  await g.page.waitForFunction(() => JSON.parse(Module.ccall("truckgame_state", "string", [], []))
      .gui.some(c => c.text === "Resume Game"), null, { timeout: 5000 });
  const st = await g.state();
  assert.ok(paused(st));
  assert.equal(st.timeScale, 0);
  // The overlay's own button goes on.
  await g.touch(...await g.button("Resume Game"));
  await g.page.waitForFunction(() => JSON.parse(Module.ccall("truckgame_state", "string", [], [])).timeScale === 1,
                               null, { timeout: 5000 });
  assert.deepEqual(g.errors, []);
  await ctx.close();
});

// --- Installed and offline --------------------------------------------------------------------

test("the page has its icons, manifest and description; nothing it asks for is missing, no promotion is fetched without an address, and the game's log lines are logs, not warnings", async () => {
  const ctx = await phone();
  const before = site.log.length;
  const elsewhere = [];
  ctx.on("request", r => {
    if (!r.url().startsWith(site.base) && !r.url().startsWith("blob:")) elsewhere.push(r.url());
  });
  const consoleLines = [];
  ctx.on("console", m => consoleLines.push({ type: m.type(), text: m.text() }));
  const g = await open(ctx);
  await chooseEnglish(g);
  await g.page.waitForTimeout(500);
  const asked = site.log.slice(before);
  assert.deepEqual(asked.filter(r => r.status !== 200), []);
  for (const name of ["icon-32.png", "icon-192.png", "manifest.webmanifest"])
    assert.ok(asked.some(r => r.name === name), `${name} was not asked for`);
  const manifest = await (await fetch(site.base + "manifest.webmanifest")).json();
  assert.equal(manifest.display, "fullscreen");
  assert.equal(manifest.orientation, "landscape");
  assert.deepEqual(manifest.icons.map(i => i.sizes), ["192x192", "512x512"]);
  assert.ok(await g.page.evaluate(() => document.querySelector('meta[name="description"]').content.length > 20));
  assert.equal(await g.page.evaluate(() => document.documentElement.lang), "en");
  assert.deepEqual((await g.state()).urls, []);
  assert.deepEqual(elsewhere, [], "the page asked another site");
  // The renderer's line at start is information: a log, as every line that is not a warning.
  assert.ok(consoleLines.some(l => l.type === "log" && /^renderer: /.test(l.text)), JSON.stringify(consoleLines));
  assert.deepEqual(consoleLines.filter(l => l.type === "warning" && !/warning/i.test(l.text) &&
                                            !/^\[\.WebGL/.test(l.text)), []);
  await ctx.close();
});

test("a second visit plays without the network: the service worker kept the game's files", async () => {
  const ctx = await phone();
  const g = await open(ctx);
  await g.page.evaluate(() => navigator.serviceWorker.ready);
  await g.page.waitForFunction(async () => {
    const keys = await caches.keys();
    if (keys.length !== 1) return false;
    return (await (await caches.open(keys[0])).keys()).length >= 7;
  }, null, { timeout: 20000, polling: 250 });
  await ctx.setOffline(true);
  const before = site.log.length;
  await g.page.reload();
  await started(g.page);
  assert.equal((await g.state()).scene, "baslangic");
  assert.equal(site.log.length, before, "the offline visit reached the server");
  await ctx.close();
});

test("a build with other files is fetched on the next visit, and the old copy dropped", async () => {
  // A copy of the site, served apart; then its page changed as a new build would change it (the
  // service worker's version follows the files, as cmake/web/site.py makes it).
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "truckgame-site-"));
  for (const f of fs.readdirSync(siteDir)) fs.copyFileSync(path.join(siteDir, f), path.join(dir, f));
  const rewrite = (name, change) => {
    const file = path.join(dir, name);
    fs.writeFileSync(file, change(fs.readFileSync(file, "utf8")));
    fs.writeFileSync(file + ".br", zlib.brotliCompressSync(fs.readFileSync(file)));
    fs.writeFileSync(file + ".gz", zlib.gzipSync(fs.readFileSync(file)));
  };
  const copy = await serve(dir);
  const ctx = await phone();
  try {
    const page = await ctx.newPage();
    await page.goto(copy.page);
    await started(page);
    const cacheOf = () => page.evaluate(async () => {
      const keys = await caches.keys();
      return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length >= 7 ? keys[0] : null;
    });
    await page.waitForFunction(async () => (await caches.keys()).length === 1, null, { timeout: 20000 });
    let first = null;
    for (let i = 0; i < 80 && !(first = await cacheOf()); ++i) await page.waitForTimeout(250);
    assert.ok(first, "the first visit's files were not kept");

    rewrite("truckgame.html", t => t.replace('content="Drive a heavy truck', 'content="Again: drive a heavy truck'));
    rewrite("service-worker.js", t => t.replace(/const VERSION = "[^"]*"/, 'const VERSION = "next"'));
    await page.reload();
    await started(page);
    let now = null;
    for (let i = 0; i < 80 && (!(now = await cacheOf()) || now === first); ++i) await page.waitForTimeout(250);
    assert.equal(now, "truckgame-next", "the new build's files were not kept in place of the old");
    // Offline, the visit after that plays the new build.
    await ctx.setOffline(true);
    await page.reload();
    await started(page);
    assert.match(await page.evaluate(() => document.querySelector('meta[name="description"]').content), /^Again: /);
  } finally {
    await ctx.close();
    await copy.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
