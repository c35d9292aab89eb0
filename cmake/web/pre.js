// Before main(): the settings store's folder lives in IndexedDB and is loaded first, so the game
// starts with the player's saved progress. Where IndexedDB is missing (some private modes) or
// refuses to open, the folder stays in memory: the game plays on, and the page says that progress
// can't be saved.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  var inMemory = function (why) {
    console.log("truckgame: the settings stay in memory: " + why);
    Module.storeInMemory = true;
    if (Module.onStoreInMemory) Module.onStoreInMemory();
  };
  var idb = null;
  try { idb = typeof indexedDB !== "undefined" ? indexedDB : null; } catch (e) {}
  if (!idb) {
    inMemory("this browser has no IndexedDB");
    return;
  }
  // A database of its own is opened first: IDBFS reports a refused open as a success (and then
  // loses every save without a word), so it is mounted only once IndexedDB has shown it opens.
  addRunDependency("load-settings");
  var done = function () { removeRunDependency("load-settings"); };
  var refused = function (why) {
    inMemory("IndexedDB refused: " + why);
    done();
  };
  var probe;
  try {
    probe = idb.open("truckgame-probe");
  } catch (e) {
    refused(e.message || e);
    return;
  }
  probe.onerror = function (e) {
    if (e && e.preventDefault) e.preventDefault();
    refused(probe.error ? probe.error.message || probe.error.name : "no reason given");
  };
  probe.onsuccess = function () {
    try { probe.result.close(); } catch (e) {}
    FS.mount(IDBFS, {}, "/data");
    FS.syncfs(true, function (err) {
      if (err) {
        // Whatever the mount holds stays in memory; nothing is written back.
        inMemory("IndexedDB refused: " + (err.message || err));
      }
      done();
    });
  };
});

// The tab hidden (another tab, the phone's home screen): sound stops at once, not at the next
// frame, which a hidden page does not get. The frames themselves stop too (Module.held).
document.addEventListener("visibilitychange", function () {
  if (typeof AL === "undefined" || !AL.contexts) return;
  for (var id in AL.contexts) {
    var ctx = AL.contexts[id] && AL.contexts[id].audioCtx;
    if (!ctx) continue;
    if (document.hidden) ctx.suspend(); else ctx.resume();
  }
});
// The page's tests look at the sound's state.
Module.audioStates = function () {
  var out = [];
  if (typeof AL !== "undefined" && AL.contexts)
    for (var id in AL.contexts) if (AL.contexts[id]) out.push(AL.contexts[id].audioCtx.state);
  return out;
};
