// Keeps the game's files so that a second visit plays without the network. The list and the
// version come from cmake/web/site.py: a build whose files differ has another version, so the
// browser installs this worker anew, which fetches the new files into a cache of their own and
// drops the old one.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILELIST@;
const CACHE = "truckgame-" + VERSION;

self.addEventListener("install", event => {
  // "reload": past the browser's HTTP cache, so a cache never mixes two builds.
  event.waitUntil(caches.open(CACHE)
      .then(c => c.addAll(FILES.map(f => new Request(f, { cache: "reload" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
      .then(keys => Promise.all(keys.filter(k => k.startsWith("truckgame-") && k !== CACHE)
                                    .map(k => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The game's files from the cache (the page's address with or without its options), anything
// else from the network as usual.
self.addEventListener("fetch", event => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  const name = url.pathname.slice(url.pathname.lastIndexOf("/") + 1) || "truckgame.html";
  if (!FILES.includes(name)) return;
  event.respondWith(caches.open(CACHE)
      .then(c => c.match(name))
      .then(hit => hit || fetch(event.request)));
});
