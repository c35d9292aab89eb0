#pragma once
// An in-process game on the fixture scenes of tests/fixtures/links, with the per-run values of the
// promotion and the route put back as at launch, and web replies from a fixture map.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/debe.h"
#include "aids/WaypointCam.h"
#include "platform/net/WebFetch.h"
#include "platform/scene/SceneManager.h"
#include "support/GameEngine.h"

namespace linkstest {

using nlohmann::json;

/// Where the promotion's text is fetched from with the placeholder settings.
inline const char* kConfig = "http://promo.example.invalid/promotion.txt";

struct Game {
    std::unique_ptr<pf::Engine> e;

    explicit Game(const std::string& scene, int width = 1280, int height = 720,
                  const json& web = json::object()) {
        WaypointCam::waypoints.clear();
        e = testsupport::gameEngine("links", scene, pf::Platform::Desktop, width, height);
        pf::WebFetch::setFixtures(web);
    }
    void run(int frames = 1) { testsupport::frames(*e, frames); }
    json dump() const { return e->dump(); }
    pf::Object* find(const std::string& name) const { return e->scene()->findAny(name); }
    template <class T>
    T* component(const std::string& object) const {
        return find(object)->getComponent<T>();
    }
    std::string sceneName() const { return e->scene()->name(); }
};

/// The dump's GUI controls of one kind in the last pass.
inline std::vector<json> gui(const json& dump, const std::string& kind) {
    std::vector<json> out;
    for (auto& g : dump["gui"])
        if (g["kind"] == kind) out.push_back(g);
    return out;
}

inline std::vector<std::string> strings(const json& list) {
    std::vector<std::string> out;
    for (auto& v : list)
        out.push_back(v.is_string() ? v.get<std::string>() : v["url"].get<std::string>());
    return out;
}

}  // namespace linkstest
