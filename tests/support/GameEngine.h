#pragma once
// An in-process engine with every game component and engine module, on a fixture folder of
// tests/fixtures, the settings store in memory and the log not echoed.
//
//   auto e = testsupport::gameEngine("world", "traffic");
//   testsupport::frames(*e, 30, 1.0f / 30);

#include <memory>
#include <string>

#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace testsupport {

inline std::unique_ptr<pf::Engine> gameEngine(const std::string& folder, const std::string& scene,
                                              pf::Platform platform = pf::Platform::Desktop,
                                              int width = 1280, int height = 720) {
    static bool registered = false;
    if (!registered) registerGameComponents();
    registered = true;
    pf::Log::setEcho(false);
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_FIXTURES) + "/" + folder;
    o.platform = platform;
    o.width = width;
    o.height = height;
    auto e = std::make_unique<pf::Engine>(o);
    pf::installModules(*e);
    e->loadManifest();
    e->loadSceneNow(scene);
    return e;
}

inline void frames(pf::Engine& e, int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) e.frame(dt);
}

}  // namespace testsupport
