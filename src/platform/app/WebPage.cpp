#include "platform/app/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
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
bool g_firstFrameTold = false;
std::string g_languageTold;
bool g_contextRestored = false;

// The loss is taken (preventDefault, by answering true) so that the browser may give the context
// back; meanwhile no frame runs (Module.held), so a level's countdown does not run on under a
// black canvas.
EM_BOOL contextLost(int, const void*, void*) {
    EM_ASM({ Module.contextLost = true; });
    return EM_TRUE;
}

EM_BOOL contextRestored(int, const void*, void*) {
    g_contextRestored = true;
    EM_ASM({ Module.contextLost = false; });
    return EM_TRUE;
}

}  // namespace

void webPrepare(EngineOptions& options) {
    // pre.js mounted IndexedDB on /data and loaded it before main() (or left /data in memory).
    options.dataDir = "/data";
    const bool touch = EM_ASM_INT(
        { return (("ontouchstart" in window) || navigator.maxTouchPoints > 0) ? 1 : 0; });
    if (touch) options.platform = Platform::Android;  // touch only, as on a phone
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_TRUE, contextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_TRUE, contextRestored);
}

void webAfterFrame(Engine& engine) {
    g_engine = &engine;
    if (!g_firstFrameTold) {
        g_firstFrameTold = true;
        EM_ASM({
            Module.firstFrameAt = performance.now();
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
    // The page's own texts (the loading bar, the failure card) follow the game's language.
    if (const std::string& key = SettingsStore::languageKey(); !key.empty()) {
        const std::string language = engine.settings().getString(key, "");
        if (language != g_languageTold) {
            g_languageTold = language;
            if (!language.empty())
                EM_ASM(
                    {
                        if (Module.onLanguage) Module.onLanguage(UTF8ToString($0));
                    },
                    language.c_str());
        }
    }
    // Held over one whole frame, as a key press is: the screens read the back key as held.
    if (g_backFrames > 0 && --g_backFrames == 0) Input::keyEvent("Back", false);
    const unsigned long long commits = engine.settings().commits();
    if (commits == g_savedCommits) return;
    g_savedCommits = commits;
    // Committed to the in-memory file system: copy it to IndexedDB (false = memory to storage).
    // A failed copy leaves the store in memory for the rest of the visit, and the page says so.
    EM_ASM({
        if (Module.storeInMemory) return;
        if (Module.syncing) {
            Module.syncAgain = true;
            return;
        }
        Module.syncing = true;
        const done = function(err) {
            Module.syncing = false;
            if (err) {
                console.log("truckgame: saving the settings failed: " + (err.message || err));
                Module.storeInMemory = true;
                if (Module.onStoreInMemory) Module.onStoreInMemory();
            } else if (Module.syncAgain) {
                Module.syncAgain = false;
                Module.syncing = true;
                FS.syncfs(false, done);
                return;
            }
            if (!Module.syncing && Module.onStoreSaved) Module.onStoreSaved();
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

void webFailed() {
    EM_ASM({
        if (Module.onGameFailed) Module.onGameFailed();
    });
}

WebHold webHold() {
    switch (EM_ASM_INT({ return Module.held ? Module.held() : 0; })) {
        case 1:
            return WebHold::Away;
        case 2:
            return WebHold::ContextLost;
        default:
            return WebHold::None;
    }
}

bool webContextRestored() {
    const bool restored = g_contextRestored;
    g_contextRestored = false;
    return restored;
}

float webPixelRatio() {
    return static_cast<float>(emscripten_get_device_pixel_ratio());
}

void webCanvasSize(int& width, int& height) {
    // SDL sizes the canvas from whole CSS points times a single-precision ratio (915 x 2.6 gives
    // 2378.9999, cut to 2378, for a page of 2379 pixels): the canvas is set here from the CSS
    // size and the page's own ratio, rounded once, and the game's screen is that.
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    width = static_cast<int>(std::lround(cssWidth * ratio));
    height = static_cast<int>(std::lround(cssHeight * ratio));
    int now[2] = {0, 0};
    emscripten_get_canvas_element_size("#canvas", &now[0], &now[1]);
    if (width > 0 && height > 0 && (now[0] != width || now[1] != height))
        emscripten_set_canvas_element_size("#canvas", width, height);
    if (width <= 0 || height <= 0) {
        width = now[0];
        height = now[1];
    }
}

}  // namespace pf

/// The browser's back (the page traps it in its history): the back key, as an Android phone's
/// back button is.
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
