#pragma once
// One route per level for the route driver (support/RouteDriver.h): the way a clean, quick drive
// takes through each of the game's 26 levels. Shared by the level tests, the play-throughs, the
// level maps and the level benchmarks.

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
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
    r.push_back(to(52, 38, 2.5f));
    r.push_back(stop(59, 38, 2));
    return r;
}

/// Levels 10 and 16 to 26 are told a stretch at a time as the rear axle's way (the line a trailer's
/// kingpin follows): a stretch's points share one speed and a look-ahead of 4.5 m (3.5 m when
/// backing onto a trailer).
namespace stretch {
using P = pf::Vec2;
using testsupport::Route;
using testsupport::RoutePoint;

/// Forwards through the points without stopping at the last: the next stretch takes over at
/// speed.
inline Route on(std::vector<P> pts, float speed, bool reverse = false, float look = 4.5f) {
    Route r;
    for (P p : pts)
        r.push_back(RoutePoint{.x = p.x, .z = p.y, .speed = speed, .reverse = reverse}
                        .measuredAt(RoutePoint::RearAxle)
                        .lookingAhead(look));
    return r;
}
/// Forwards through the points, braking to a stop at the last.
inline Route go(std::vector<P> pts, float speed) {
    Route r = on(std::move(pts), speed);
    r.back().action = RoutePoint::Action::Stop;
    return r;
}
/// In reverse (the lever tapped at a standstill), stopping at the last point.
inline Route back(std::vector<P> pts, float speed) {
    Route r = on(std::move(pts), speed, true);
    r.back().action = RoutePoint::Action::Stop;
    return r;
}
/// In reverse onto a trailer's line, slowly, then a tap on the hitch button.
inline Route hitch(std::vector<P> pts, float speed = 1.8f) {
    Route r = on(std::move(pts), speed, true, 3.5f);
    r.back().action = RoutePoint::Action::Hitch;
    return r;
}
/// Backing the hitched trailer, told as the way of the trailer's axle, stopping at the last
/// point.
inline Route dock(std::vector<P> pts, float speed = 2.0f, float look = 12.0f) {
    Route r;
    for (P p : pts)
        r.push_back(RoutePoint{.x = p.x, .z = p.y, .speed = speed, .reverse = true}
                        .measuredAt(RoutePoint::TrailerAxle)
                        .lookingAhead(look));
    r.back().action = RoutePoint::Action::Stop;
    return r;
}
/// The stretch, then a wait at its end until the drive has run `seconds`.
inline Route till(Route r, float seconds) {
    r.back() = testsupport::route::till(r.back(), seconds);
    return r;
}
/// The stretch, then a wait at its end until `cond` holds.
inline Route until(Route r, std::function<bool()> cond) {
    r.back().action = RoutePoint::Action::WaitUntil;
    r.back().until = std::move(cond);
    return r;
}
/// The stretches one after the other; a stretch that starts where the last one ended does not
/// aim at that point again.
inline Route join(std::initializer_list<Route> parts) {
    Route all;
    for (const Route& part : parts)
        for (const RoutePoint& p : part) {
            if (!all.empty() && all.back().x == p.x && all.back().z == p.z) continue;
            all.push_back(p);
        }
    return all;
}
}  // namespace stretch

inline const std::vector<LevelRoute>& all() {
    using namespace testsupport::route;
    static const std::vector<LevelRoute> routes = {
        {1, false, 70,
         [](pf::Engine&) {
             return testsupport::Route{to(0, 30, 6),    to(1, 50, 5),    to(1.5f, 64, 4.5),
                                       to(7.5f, 74, 4), to(7.5f, 78, 3), stop(7.5f, 84, 2)};
         }},
        {2, true, 60,
         [](pf::Engine&) {
             return testsupport::Route{back(0, -10, 3),         back(0, -20, 3), back(1, -26, 2.5f),
                                       back(5, -32, 2),         back(8, -37, 2), back(8, -40, 1.5f),
                                       stop(8, -44, 1.5f, true)};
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
                 to(0, 20, 5),   waitUntil(0, 28, testsupport::TrafficGap(e, -4, 33, 4, 47, 5)),
                 to(0, 49, 5),   to(-10, 64, 4),
                 to(-10, 76, 3), stop(-10, 83, 2)};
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
             r.push_back(to(-34, 42, 3));
             r.push_back(stop(-42.5f, 42, 2));
             return r;
         }},
        {7, false, 70,
         [](pf::Engine&) {
             constexpr float kLook = 4.0f;   // m: close enough to follow the lane between the cones
             constexpr float kSwing = 4.0f;  // m either way, as the cones swing
             testsupport::Route r;
             for (int z = 6; z <= 78; z += 3) {
                 const float x =
                     z >= 12 && z <= 72 ? kSwing * std::sin(3.14159265f * (z - 12) / 30) : 0;
                 r.push_back(to(x, static_cast<float>(z), 4).lookingAhead(kLook));
             }
             r.push_back(stop(0, 83, 3));
             return r;
         }},
        // Back past the bollards, the tail swung in, straightened deep in the slot, then pulled
        // forward between the bollards and the fence to the front truck.
        {8, true, 60,
         [](pf::Engine&) {
             return testsupport::Route{back(0.5f, 42, 2.5f),          back(1.5f, 34, 1.5f),
                                       back(4.5f, 29.5f, 1),          back(6.3f, 27, 1),
                                       stop(6.4f, 25.0f, 0.8f, true), stop(6.45f, 35.7f, 2.5f)};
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
             r.push_back(stop(43.5f, 30, 1.5f, true));
             return r;
         }},
        // Straighten the folded trailer as it starts back, then hold it straight into the dock.
        {10, true, 85,
         [](pf::Engine&) {
             return stretch::dock({{0, -16}, {0, -36}});
         }},
        {11, false, 80, [](pf::Engine&) { return level11(3); }},
        // Send the trailer's tail over to the left in an S of two 18 m circles, then straight into
        // the dock off the line.
        {12, true, 90,
         [](pf::Engine&) {
             return stretch::dock({{-0.10f, -12.60f},
                                   {-0.89f, -16.32f},
                                   {-2.44f, -19.80f},
                                   {-3.96f, -22.36f},
                                   {-5.35f, -25.90f},
                                   {-5.97f, -29.66f},
                                   {-6, -31},
                                   {-6, -46}});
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
             return testsupport::Route{to(0, 8, 3),     to(8, 20, 3),  to(0, 32, 3),
                                       to(8, 44, 3),    to(0, 54, 3),  to(0, 60, 2.5f),
                                       to(0, 70, 2.5f), stop(0, 77, 2)};
         }},
        {15, false, 80,
         [](pf::Engine&) {
             return testsupport::Route{to(0, 16, 4), to(8, 32, 3.5f), to(8, 45, 4), to(8, 60, 4),
                                       stop(8, 72, 2)};
         }},
        // Past the gap, then back into it with the tail swinging right.
        {16, false, 120,
         [](pf::Engine&) {
             using namespace stretch;
             return join({go({{0, 5}, {-1.5f, 20}, {-2.0f, 44}}, 5.5f), back({{-2.0f, 42},
                                                                              {-1.5f, 40},
                                                                              {0, 38},
                                                                              {2.5f, 36.2f},
                                                                              {5, 35.3f},
                                                                              {8, 35},
                                                                              {14.5f, 35}},
                                                                             2.5f)});
         }},
        // Up the right-hand side of the yard road past the dock, then the trailer backed round
        // on an 11 m circle into the dock on the left.
        {17, false, 120,
         [](pf::Engine&) {
             using namespace stretch;
             return join(
                 {go({{0, 5}, {3, 20}, {6.5f, 35}, {6.5f, 64.2f}}, 5.0f), dock({{6.5f, 53},
                                                                                {6.13f, 50.15f},
                                                                                {5.03f, 47.5f},
                                                                                {3.28f, 45.22f},
                                                                                {1, 43.47f},
                                                                                {-1.65f, 42.37f},
                                                                                {-4.5f, 42},
                                                                                {-16, 42}})});
         }},
        // Over the bumps at 4 m/s, through the chicane (left, then right), over the last two.
        {18, false, 120,
         [](pf::Engine&) {
             using namespace stretch;
             return join(
                 {on({{0, 0}, {0, 6}}, 5.0f), on({{0, 6}, {0, 33.5f}}, 4.0f),
                  on({{0, 33.5f}, {-2.4f, 40}, {-2.4f, 50}, {2.4f, 59}, {2.4f, 67}, {0, 73}}, 3.0f),
                  on({{0, 73}, {0, 85}}, 4.0f), go({{0, 85}, {0, 97.5f}}, 3.0f)});
         }},
        // Up the left-hand side of the yard road past the gap, then the trailer backed round on
        // an 11 m circle between the parked trailers on the right.
        {19, false, 120,
         [](pf::Engine&) {
             using namespace stretch;
             return join(
                 {go({{0, 5}, {-3, 20}, {-6.5f, 35}, {-6.5f, 64.2f}}, 5.0f), dock({{-6.5f, 53},
                                                                                   {-6.13f, 50.15f},
                                                                                   {-5.03f, 47.5f},
                                                                                   {-3.28f, 45.22f},
                                                                                   {-1, 43.47f},
                                                                                   {1.65f, 42.37f},
                                                                                   {4.5f, 42},
                                                                                   {18, 42}})});
         }},
        // Right of the first slab, left of the second, right of the third, onto the goal patch.
        {20, false, 120,
         [](pf::Engine&) {
             using namespace stretch;
             return go({{1.5f, 5},
                        {3.5f, 11},
                        {3.5f, 27},
                        {-3.5f, 39},
                        {-3.5f, 55},
                        {3.5f, 67},
                        {3.5f, 90}},
                       4.5f);
         }},
        // Wait for a gap at each crossing; pass the stopped van on the right, then into the bay.
        {21, false, 120,
         [](pf::Engine& e) {
             using namespace stretch;
             return join(
                 {until(go({{0.8f, 4}, {1.6f, 10}, {1.6f, 14}}, 5.0f),
                        testsupport::TrafficGap(e, -4, 23, 4, 37, 5.5f)),
                  until(go({{1.6f, 16}, {1.6f, 49}}, 6.0f),
                        testsupport::TrafficGap(e, -4, 58, 4, 72, 5.0f)),
                  on({{1.6f, 51}, {1.6f, 86}}, 6.0f),
                  go({{1.6f, 86}, {1.6f, 89}, {1.1f, 94}, {0, 98}, {-0.5f, 103}, {-0.5f, 114.5f}},
                     4.0f)});
         }},
        // Hitch straight behind, then tow wide through each jog of the alley to the dock.
        {22, true, 120,
         [](pf::Engine&) {
             using namespace stretch;
             return join({hitch({{0, -6.3f}}, 1.5f), on({{0, -4},
                                                         {0, 12},
                                                         {7, 24},
                                                         {7, 36},
                                                         {-3, 50},
                                                         {-3, 60},
                                                         {3, 70},
                                                         {-3, 80},
                                                         {-3, 106}},
                                                        4.0f)});
         }},
        // Up the ramp, wide round the deck's corner, down the second ramp to the goal.
        {23, false, 120,
         [](pf::Engine&) {
             return stretch::go(
                 {{0, 0}, {0, 38}, {-1.5f, 41}, {2, 46}, {8, 47}, {30, 46.5f}, {40, 46}, {55, 46}},
                 3.5f);
         }},
        // Past the mouth, then back in with the tail turning right.
        {24, false, 120,
         [](pf::Engine&) {
             using namespace stretch;
             return join({go({{-0.5f, 10}, {-1.5f, 25}, {-1.5f, 44}}, 5.0f), back({{-1.5f, 42},
                                                                                   {-1.2f, 37},
                                                                                   {0.3f, 33.8f},
                                                                                   {1.9f, 32.1f},
                                                                                   {4, 30},
                                                                                   {7.5f, 26.5f},
                                                                                   {18.8f, 15.2f}},
                                                                                  2.2f)});
         }},
        // Reverse onto the trailer's line and hitch; tow to the gate, through on its rise at 28 s,
        // and round the bend to the dock.
        {25, true, 120,
         [](pf::Engine& e) {
             using namespace stretch;
             return join({hitch({{4.6f, 1},
                                 {3.2f, -1.5f},
                                 {1.5f, -4},
                                 {1, -6.5f},
                                 {1.33f, -8.2f},
                                 {2, -11.3f},
                                 {2.9f, -15.3f}}),
                          until(go({{2.3f, -12}, {1, -2}, {0, 10}, {0, 31.5f}}, 4.5f),
                                testsupport::GateWatch(e, "gate")),
                          on({{0, 32}, {0, 52}, {-1, 60}, {1, 68}, {8, 74}, {60, 74}}, 4.5f)});
         }},
        // Hitched from the start; through the jogs of the alley, the gate on its rise, across the
        // traffic in a gap; up the right of the yard past the dock, then the trailer backed round
        // on an 11 m circle into it, looking 10 m ahead (12 m swings it late into the 3 m dock).
        {26, true, 150,
         [](pf::Engine& e) {
             using namespace stretch;
             return join(
                 {until(go({{-2, -6}, {-0.5f, 0}, {3, 7}, {5, 14}, {5, 24}, {0, 36}, {0, 46.5f}},
                           4.5f),
                        testsupport::GateWatch(e, "gate")),
                  until(go({{0, 47}, {0, 80.5f}}, 5.0f),
                        testsupport::TrafficGap(e, -4, 88, 4, 102, 8.0f)),
                  go({{0, 81}, {0, 104}, {3.5f, 110}, {7.5f, 118}, {7.5f, 150.2f}}, 5.0f),
                  dock({{7.50f, 139.00f},
                        {7.13f, 136.15f},
                        {6.03f, 133.50f},
                        {4.28f, 131.22f},
                        {2.00f, 129.47f},
                        {-0.65f, 128.37f},
                        {-3.50f, 128.00f},
                        {-16, 128}},
                       2.0f, 10.0f)});
         }},
    };
    return routes;
}

/// The curve the levels climb: the countdown over the route's time (the slack a player has), from
/// 3.5 at level 1 evenly down to 1.5 at level 26.
inline float slackOf(int level) {
    return 3.5f - 2.0f * static_cast<float>(level - 1) / 25;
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

/// The level numbers `first` to `last` that have a route.
inline std::vector<int> levels(int first, int last) {
    std::vector<int> n;
    for (const auto& r : all())
        if (r.level >= first && r.level <= last) n.push_back(r.level);
    return n;
}

}  // namespace levelroutes
