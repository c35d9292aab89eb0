#pragma once
// An in-process engine with every game component and engine module, on a fixture folder of
// tests/fixtures, the settings store in memory and the log not echoed.
//
//   auto e = testsupport::gameEngine("world", "traffic");
//   testsupport::frames(*e, 30, 1.0f / 30);
//
// Tests that need other options start from fixtureOptions() and pass them to startEngine().
// comp<T>(engine, id) and kDt are the few words nearly every such test reads.

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace testsupport {

/// One frame at the game's 60 frames a second.
constexpr float kDt = 1.0f / 60;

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

/// What startEngine() puts in besides the engine itself.
struct Start {
    /// Registers the component types the scene files name; run once per test process.
    void (*registerTypes)() = registerGameComponents;
    /// The engine modules (input, physics, audio, ui, ...); without them only the frame loop runs.
    bool modules = true;
};

/// Registers the component types (once), quiets the log, builds the engine (with every module
/// unless `start` says otherwise) and opens `scene` of the manifest in `o.scenesDir`.
inline std::unique_ptr<pf::Engine> startEngine(const pf::EngineOptions& o, const std::string& scene,
                                               Start start = {}) {
    static std::set<void (*)()> registered;
    if (registered.insert(start.registerTypes).second) start.registerTypes();
    pf::Log::setEcho(false);
    auto e = std::make_unique<pf::Engine>(o);
    if (start.modules) pf::installModules(*e);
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

inline void frames(pf::Engine& e, int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) e.frame(dt);
}

/// The component T of the object with this id in the current scene. A missing object or
/// component fails the test with its name instead of crashing the whole run.
template <class T>
T& comp(pf::Engine& e, const std::string& id) {
    pf::Object* o = e.scene()->findById(id);
    if (!o) throw std::runtime_error("no object '" + id + "' in the scene");
    T* c = o->getComponent<T>();
    if (!c) throw std::runtime_error("object '" + id + "' has no such component");
    return *c;
}

}  // namespace testsupport
