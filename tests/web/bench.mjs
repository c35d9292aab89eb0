// The browser build's two speed figures, measured in Debian's chromium (headless, software WebGL):
//   1. the first frame of a first visit on a phone's network: 9 Mbit/s and 170 ms round trips
//      (chromium's own network emulation), from the page's request to the game's first frame;
//   2. level 5's frames per second on a phone of 915x412 points at pixel ratio 2.6, at the default
//      render scale and at others given with --scales (each side's part, or "auto").
// Figures only, no pass or fail: scripts/web-bench.sh runs it after the build.
//   node tests/web/bench.mjs [--runs N] [--seconds S] [--scales auto,1,0.75] [--rounds N]
import { parseArgs } from "node:util";
import { serve, launch, started, stateOf } from "./site.mjs";

const { values: opt } = parseArgs({ options: {
  runs: { type: "string", default: "3" },
  seconds: { type: "string", default: "6" },
  scales: { type: "string", default: "auto,1,0.75,0.5" },
  rounds: { type: "string", default: "3" },
} });
const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const site = await serve();
const browser = await launch();
try {
  // --- 1. The first frame on a throttled network -------------------------------------------------
  const firstFrames = [];
  for (let run = 0; run < Number(opt.runs); ++run) {
    const ctx = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6,
                                           hasTouch: true, isMobile: true });
    const page = await ctx.newPage();
    const cdp = await ctx.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 170,
      downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
    const from = site.log.length;
    site.since = Date.now();
    await page.goto(site.page);
    await started(page, 120000);
    const ms = await page.evaluate(() => Module.firstFrameAt);
    firstFrames.push(ms);
    if (run === 0) {
      // Up to the first frame (the service worker's own copies come after it).
      const sent = site.log.slice(from).filter(r => r.status === 200 && r.at <= ms);
      const total = sent.reduce((a, r) => a + r.bytes, 0);
      console.log("first visit, files as sent: " +
                  sent.map(r => `${r.name} ${(r.bytes / 1e3).toFixed(0)} kB${r.encoding ? " " + r.encoding : ""}`)
                      .join(", ") + `; ${(total / 1e6).toFixed(2)} MB in all`);
    }
    console.log(`first frame at 9 Mbit/s, 170 ms: ${ms.toFixed(0)} ms`);
    await ctx.close();
  }
  console.log(`first frame, median of ${firstFrames.length}: ${median(firstFrames).toFixed(0)} ms (target 2000)`);

  // --- 2. Level 5's frame rate at pixel ratio 2.6 ----------------------------------------------
  // Each scale in turn, --rounds times over: other work on the machine slows single runs, so
  // the best round tells what the build can do and the median what it did.
  const scales = opt.scales.split(","), rates = Object.fromEntries(scales.map(s => [s, []]));
  let size = null;
  for (let round = 0; round < Number(opt.rounds); ++round)
    for (const scale of scales) {
      const ctx = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6,
                                             hasTouch: true, isMobile: true });
      const page = await ctx.newPage();
      const query = "?arg=--scene&arg=level_5" + (scale === "auto" ? "" : `&arg=--render-scale&arg=${scale}`);
      await page.goto(site.page + query);
      await started(page);
      await page.waitForTimeout(2000);  // past the level's first frames and the offline copy
      const f0 = (await stateOf(page)).frame, t0 = Date.now();
      await page.waitForTimeout(Number(opt.seconds) * 1000);
      const st = await stateOf(page);
      rates[scale].push((st.frame - f0) / ((Date.now() - t0) / 1000));
      size = st.screen;
      await ctx.close();
    }
  const [w, h] = size;
  for (const scale of scales) {
    // "auto": the browser's bound of 640 thousand pixels (kRenderPixels in Window.cpp).
    const s = scale === "auto" ? Math.min(1, Math.sqrt(640e3 / (w * h))) : Number(scale);
    const r = rates[scale];
    console.log(`level_5 at ${w}x${h}, render scale ${scale} (3D ${Math.round(w * s)}x${Math.round(h * s)}, ` +
                `${(w * s * h * s / 1e6).toFixed(2)} Mpx): best ${Math.max(...r).toFixed(1)} fps, ` +
                `median ${median(r).toFixed(1)} (${r.map(x => x.toFixed(1)).join(", ")})`);
  }
} finally {
  await browser.close();
  await site.close();
}
