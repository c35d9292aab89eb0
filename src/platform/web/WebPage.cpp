#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"

namespace pf {

namespace {

Engine* g_engine = nullptr;
long long g_storeStamp = -1;

// Size and change time of the store's files: a commit changes one of them.
long long storeStamp() {
    long long stamp = 0;
    for (const char* f : {"/data/settings.sqlite", "/data/settings.sqlite-journal"}) {
        struct stat st {};
        if (stat(f, &st) == 0) stamp += static_cast<long long>(st.st_mtime) * 1000003 + st.st_size;
    }
    return stamp;
}

}  // namespace

void webPrepare(EngineOptions& options) {
    // pre.js mounted IndexedDB on /data and loaded it before main().
    options.dataDir = "/data";
    const bool touch = EM_ASM_INT({
        return (("ontouchstart" in window) || navigator.maxTouchPoints > 0) ? 1 : 0;
    });
    if (touch) options.platform = Platform::Android;  // touch only, as on a phone
}

void webAfterFrame(Engine& engine) {
    g_engine = &engine;
    const long long stamp = storeStamp();
    if (stamp == g_storeStamp) return;
    const bool first = g_storeStamp < 0;
    g_storeStamp = stamp;
    if (first) return;
    // Committed to the in-memory file system: copy it to IndexedDB (false = memory to storage).
    EM_ASM({
        if (Module.syncing) { Module.syncAgain = true; return; }
        Module.syncing = true;
        const done = function(err) {
            if (err) console.log("truckgame: saving the settings failed: " + err);
            Module.syncing = false;
            if (Module.syncAgain) { Module.syncAgain = false; Module.syncing = true; FS.syncfs(false, done); }
            else if (Module.onStoreSaved) Module.onStoreSaved();
        };
        FS.syncfs(false, done);
    });
}

}  // namespace pf

/// The page's tests read the game's state as the headless dump writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* truckgame_state() {
    static std::string text;
    text = pf::g_engine ? pf::g_engine->dump().dump() : "null";
    return text.c_str();
}
