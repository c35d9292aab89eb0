#include "platform/app/WebPage.h"

#include <emscripten.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"

namespace pf {

namespace {

Engine* g_engine = nullptr;
// The store's commit count last copied to IndexedDB. The files' own change times cannot tell:
// the browser's file system keeps them in whole seconds, and a write in place keeps the size.
unsigned long long g_savedCommits = 0;
// The browser's back (a phone's back gesture) held as the back key for this many more frames.
int g_backFrames = 0;

}  // namespace

void webPrepare(EngineOptions& options) {
    // pre.js mounted IndexedDB on /data and loaded it before main().
    options.dataDir = "/data";
    const bool touch = EM_ASM_INT(
        { return (("ontouchstart" in window) || navigator.maxTouchPoints > 0) ? 1 : 0; });
    if (touch) options.platform = Platform::Android;  // touch only, as on a phone
}

void webAfterFrame(Engine& engine) {
    g_engine = &engine;
    // Held over one whole frame, as a key press is: the screens read the back key as held.
    if (g_backFrames > 0 && --g_backFrames == 0) Input::keyEvent("Back", false);
    const unsigned long long commits = engine.settings().commits();
    if (commits == g_savedCommits) return;
    g_savedCommits = commits;
    // Committed to the in-memory file system: copy it to IndexedDB (false = memory to storage).
    EM_ASM({
        if (Module.syncing) {
            Module.syncAgain = true;
            return;
        }
        Module.syncing = true;
        const done = function(err) {
            if (err) console.log("truckgame: saving the settings failed: " + err);
            Module.syncing = false;
            if (Module.syncAgain) {
                Module.syncAgain = false;
                Module.syncing = true;
                FS.syncfs(false, done);
            } else if (Module.onStoreSaved)
                Module.onStoreSaved();
        };
        FS.syncfs(false, done);
    });
}

void webEnded() {
    EM_ASM({
        Module.gameEnded = true;
        if (Module.onGameEnded) Module.onGameEnded();
    });
}

}  // namespace pf

/// The browser's back (shell.html traps it in the page's history): the back key, as an Android
/// phone's back button is.
extern "C" EMSCRIPTEN_KEEPALIVE void truckgame_back() {
    pf::Input::keyEvent("Back", true);
    pf::g_backFrames = 2;
}

/// The page's tests read the game's state as the headless dump writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* truckgame_state() {
    static std::string text;
    text = pf::g_engine ? pf::g_engine->dump().dump() : "null";
    return text.c_str();
}
