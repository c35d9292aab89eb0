#pragma once
// One route per level for the route driver (support/RouteDriver.h): the way a clean, quick drive
// takes through each of the game's levels. Shared by the level tests and the play-through.

#include <cmath>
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

/// Level 11 at `speed` m/s: up the lane, round the right-angle corner on an 8 m circle, east to
/// the goal. Gentle at 3 m/s; at 6 m/s the tall crates tip off in the corner.
inline testsupport::Route level11(float speed) {
    using namespace testsupport::route;
    testsupport::Route r{to(0, 25, speed), to(0, 30, speed)};
    for (int deg = 15; deg <= 90; deg += 15) {
        const float t = glm::radians(static_cast<float>(deg));
        r.push_back(to(8 - 8 * std::cos(t), 30 + 8 * std::sin(t), speed));
    }
    r.push_back(to(20, 38, speed));
    r.push_back(to(45, 38, speed));
    r.push_back(stop(48.5f, 38, 2));
    return r;
}

inline const std::vector<LevelRoute>& all() {
    using namespace testsupport::route;
    static const std::vector<LevelRoute> routes = {
        {1, false, 70,
         [](pf::Engine&) {
             return testsupport::Route{to(0, 35, 6), to(3.5f, 60, 5), to(3.5f, 72, 3),
                                       stop(3.5f, 80, 2)};
         }},
        {2, true, 60,
         [](pf::Engine&) {
             return testsupport::Route{back(0, -6, 3), back(4, -18, 3), back(4, -30, 2),
                                       stop(4, -38, 2, true)};
         }},
        {3, false, 90,
         [](pf::Engine&) {
             return testsupport::Route{hitch(0, -4), to(0, 22, 4),  to(2, 30, 3),
                                       to(8, 37, 3), to(16, 40, 3), stop(59, 40, 4)};
         }},
        {4, false, 70,
         [](pf::Engine& e) {
             return testsupport::Route{to(0, 25, 5),
                                       waitUntil(0, 39, testsupport::GateWatch(e, "gate")),
                                       to(0, 52, 5), to(-7, 66, 4), stop(-7, 79, 3)};
         }},
        {5, false, 70,
         [](pf::Engine& e) {
             return testsupport::Route{
                 to(0, 20, 5), waitUntil(0, 28, testsupport::TrafficGap(e, -4, 33, 4, 47, 5)),
                 to(0, 48, 5), to(-6, 62, 4), stop(-6, 77, 3)};
         }},
        {6, false, 70,
         [](pf::Engine&) {
             testsupport::Route r{to(0, 26, 5), to(0, 33, 3.5f)};
             // A left turn on a 9 m circle into the side street.
             for (int deg = 15; deg <= 90; deg += 15) {
                 const float t = glm::radians(static_cast<float>(deg));
                 r.push_back(to(-9 + 9 * std::cos(t), 33 + 9 * std::sin(t), 3.5f));
             }
             r.push_back(to(-28, 42, 4));
             r.push_back(stop(-38.5f, 42, 2));
             return r;
         }},
        {7, false, 70,
         [](pf::Engine&) {
             testsupport::Route r;
             for (int z = 6; z <= 78; z += 3) {
                 const float x = z >= 12 && z <= 72 ? 7 * std::sin(3.14159265f * (z - 12) / 30) : 0;
                 r.push_back(to(x, static_cast<float>(z), 4));
             }
             r.push_back(stop(0, 83, 3));
             return r;
         }},
        {8, true, 60,
         [](pf::Engine&) {
             return testsupport::Route{back(1, 39, 1.5f), back(3.5f, 31, 1.5f),
                                       back(5.5f, 25, 1.2f), stop(6.2f, 20, 1, true)};
         }},
        {9, true, 80,
         [](pf::Engine&) {
             testsupport::Route r{back(0, 42, 2)};
             // A quarter circle of 12 m in reverse round the corner, into the side street.
             for (int deg = 15; deg <= 90; deg += 15) {
                 const float t = glm::radians(static_cast<float>(deg));
                 r.push_back(back(12 - 12 * std::cos(t), 42 - 12 * std::sin(t), 2));
             }
             r.push_back(back(30, 30, 2));
             r.push_back(stop(38.5f, 30, 1.5f, true));
             return r;
         }},
        {10, false, 85,
         [](pf::Engine& e) {
             return testsupport::Route{
                 to(0, 15, 5), waitUntil(0, 25, testsupport::GateWatch(e, "gateA")),
                 to(0, 38, 5), to(7, 53, 4),
                 to(7, 62, 5), waitUntil(7, 70, testsupport::GateWatch(e, "gateB")),
                 to(7, 85, 5), stop(7, 92, 3)};
         }},
        {11, false, 80, [](pf::Engine&) { return level11(3); }},
        {12, false, 90,
         [](pf::Engine& e) {
             return testsupport::Route{
                 to(0, 12, 5),
                 waitUntil(0, 17, testsupport::TrafficGap(e, -4, 23, 4, 37, 5)),
                 to(0, 38, 5),
                 to(4, 48, 4),
                 waitUntil(6.2f, 53, testsupport::TrafficGap(e, 1, 58, 12, 72, 6.5f)),
                 to(8, 60, 6),
                 to(8, 75, 6),
                 stop(8, 85, 3)};
         }},
        {13, false, 110,
         [](pf::Engine&) {
             // Back in an S onto the trailer's line (20 degrees to the left), then under its
             // kingpin.
             return testsupport::Route{back(0, 10, 2),
                                       back(-1.08f, 3.46f, 1.5f),
                                       back(0.97f, -2.18f, 1.5f),
                                       hitch(2, -5),
                                       to(-0.05f, 0.64f, 2.5f),
                                       to(-2.5f, 8, 3),
                                       to(-3.5f, 14, 3),
                                       to(-5, 20, 3),
                                       to(-9, 26, 3),
                                       to(-15, 30, 3),
                                       to(-24, 31, 3.5f),
                                       stop(-65, 31, 3)};
         }},
        {14, false, 80,
         [](pf::Engine&) {
             return testsupport::Route{to(0, 8, 3),  to(8, 20, 3), to(0, 32, 3),
                                       to(8, 44, 3), to(0, 56, 3), stop(0, 69, 3)};
         }},
        {15, false, 80,
         [](pf::Engine&) {
             return testsupport::Route{to(0, 16, 4), to(8, 32, 3.5f), to(8, 45, 4), to(8, 60, 4),
                                       stop(8, 72, 2)};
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
