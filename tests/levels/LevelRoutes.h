#pragma once
// One route per level for the route driver (support/RouteDriver.h): the way a clean, quick drive
// takes through each of the game's levels. Shared by the level tests and the play-through.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "support/GameEngine.h"
#include "support/RouteDriver.h"

namespace levelroutes {

struct LevelRoute {
    int level;
    bool startsInReverse;  // the level's task begins with the lever in reverse
    float maxSeconds;      // game time the route may take (past the countdown: a time-out shows)
    std::function<testsupport::Route(pf::Engine&)> route;
};

inline const std::vector<LevelRoute>& all() {
    using namespace testsupport::route;
    static const std::vector<LevelRoute> routes = {
        {1, false, 70, [](pf::Engine&) {
             return testsupport::Route{to(0, 35, 6), to(3.5f, 60, 5), to(3.5f, 72, 3),
                                       stop(3.5f, 80, 2)};
         }},
        {2, true, 60, [](pf::Engine&) {
             return testsupport::Route{back(0, -6, 3), back(4, -18, 3), back(4, -30, 2),
                                       stop(4, -38, 2, true)};
         }},
        {3, false, 90, [](pf::Engine&) {
             return testsupport::Route{hitch(0, -4), to(0, 22, 4), to(2, 30, 3), to(8, 37, 3),
                                       to(16, 40, 3), stop(59, 40, 4)};
         }},
        {4, false, 70, [](pf::Engine& e) {
             return testsupport::Route{to(0, 25, 5), waitUntil(0, 39, testsupport::GateWatch(e, "gate")),
                                       to(0, 52, 5), to(-7, 66, 4), stop(-7, 79, 3)};
         }},
        {5, false, 70, [](pf::Engine& e) {
             return testsupport::Route{
                 to(0, 20, 5), waitUntil(0, 28, testsupport::TrafficGap(e, -4, 33, 4, 47, 5)),
                 to(0, 48, 5), to(-6, 62, 4), stop(-6, 77, 3)};
         }},
    };
    return routes;
}

inline const LevelRoute& of(int level) {
    for (const auto& r : all())
        if (r.level == level) return r;
    throw std::runtime_error("no route for level " + std::to_string(level));
}

/// The game's own scenes, a 1280 x 720 desktop screen, the store in memory.
inline pf::EngineOptions gameOptions() {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    return o;
}

inline std::unique_ptr<pf::Engine> openLevel(int level) {
    pf::Input::reset();
    return testsupport::startEngine(gameOptions(), "level_" + std::to_string(level));
}

}  // namespace levelroutes
