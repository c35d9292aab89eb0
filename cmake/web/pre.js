// Before main(): the settings store's folder lives in IndexedDB and is loaded first, so the game
// starts with the player's saved progress.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("load-settings");
  FS.syncfs(true, function (err) {
    if (err) console.log("truckgame: loading the settings failed: " + err);
    removeRunDependency("load-settings");
  });
});
Module.onRuntimeInitialized = function () {
  if (Module.onGameStarted) Module.onGameStarted();
};
