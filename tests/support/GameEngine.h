#pragma once
// An in-process engine with every game component and engine module, on a fixture folder of
// tests/fixtures, the settings store in memory and the log not echoed.
//
//   auto e = testsupport::gameEngine("world", "traffic");
//   testsupport::frames(*e, 30, 1.0f / 30);
//
// Tests that need other options start from fixtureOptions() and pass them to startEngine().

#include <memory>
#include <string>

#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace testsupport {

/// Engine options on tests/fixtures/`folder` (a 1280 x 720 desktop screen, headless).
inline pf::EngineOptions fixtureOptions(const std::string& folder) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_FIXTURES) + "/" + folder;
    return o;
}

/// The game's own assets folder, for tests that draw or play the real pictures and sounds.
inline std::string gameAssets() {
    return std::string(TRUCKGAME_SOURCE_DIR) + "/assets";
}

/// Registers the game's components (once), quiets the log, builds the engine with every module
/// and opens `scene` of the manifest in `o.scenesDir`.
inline std::unique_ptr<pf::Engine> startEngine(const pf::EngineOptions& o,
                                               const std::string& scene) {
    static bool registered = false;
    if (!registered) registerGameComponents();
    registered = true;
    pf::Log::setEcho(false);
    auto e = std::make_unique<pf::Engine>(o);
    pf::installModules(*e);
    e->loadManifest();
    e->loadSceneNow(scene);
    return e;
}

inline std::unique_ptr<pf::Engine> gameEngine(const std::string& folder, const std::string& scene,
                                              pf::Platform platform = pf::Platform::Desktop,
                                              int width = 1280, int height = 720) {
    pf::EngineOptions o = fixtureOptions(folder);
    o.platform = platform;
    o.width = width;
    o.height = height;
    return startEngine(o, scene);
}

inline void frames(pf::Engine& e, int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) e.frame(dt);
}

}  // namespace testsupport
