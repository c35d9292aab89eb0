#pragma once
// For the driving aids' tests: the game's own levels run in-process (a store in memory), what
// the aids show read from the dump's "aids" object and the GUI pass, and the level list.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Engine.h"
#include "platform/ui/Gui.h"
#include "support/GameEngine.h"

namespace aidstest {

using nlohmann::json;

/// One of the game's scenes, at a screen of this size, on a phone unless told otherwise.
inline std::unique_ptr<pf::Engine> level(const std::string& scene, int w = 1280, int h = 720,
                                         pf::Platform platform = pf::Platform::Android) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    o.width = w;
    o.height = h;
    o.platform = platform;
    return testsupport::startEngine(o, scene);
}

/// The level scenes of the game's manifest, in its order.
inline std::vector<std::string> levels() {
    std::ifstream in(std::string(TRUCKGAME_SOURCE_DIR) + "/scenes/manifest.json");
    const json manifest = json::parse(in, nullptr, true, true);
    std::vector<std::string> out;
    for (const auto& s : manifest["scenes"])
        if (s.get<std::string>().rfind("level_", 0) == 0) out.push_back(s);
    return out;
}

inline json aids(pf::Engine& e) {
    return e.dump()["aids"];
}

/// The controls the aids drew in the last GUI pass, named "aids.<what>".
inline std::vector<pf::GuiRecord> aidControls() {
    std::vector<pf::GuiRecord> out;
    for (const pf::GuiRecord& g : pf::Gui::records())
        if (g.name.rfind("aids.", 0) == 0) out.push_back(g);
    return out;
}

inline bool drew(const std::string& name) {
    for (const pf::GuiRecord& g : pf::Gui::records())
        if (g.name == name) return true;
    return false;
}

}  // namespace aidstest
