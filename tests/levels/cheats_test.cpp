// Ways a careless or cunning player tries to win a level without doing its task, one row per
// level, none of which may win: the accelerator alone, forwards and in reverse; the accelerator
// with the wheel then held at one lock from a few moments on, forwards and in reverse (on a
// trailer level that starts apart, once the trailer is hitched: a towing swing); the truck driven
// straight at the goal; and what the level's kind invites: cargo taken flat out, a bay entered
// across, a dock reached by backing the trailer straight at it.

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "level/k_LevelManager.h"
#include "platform/physics/RigidBody.h"
#include "truck/k_EngancheCamion.h"

namespace {

using testsupport::Route;
using testsupport::RoutePoint;
using namespace testsupport::route;

/// The level's extra cheats, as routes for the route driver (from the level's start).
struct Row {
    int level;
    /// The goal, when driving straight at it is no fair way in: a bay or dock not in line with
    /// the start. A level whose goal lies straight ahead or behind leaves it empty.
    bool straightAtGoal = true;
    /// A trailer level that starts apart: the cheats begin once the route's first stretch has
    /// hitched it.
    bool hitchFirst = false;
    /// A dock level: the trailer backed by its axle straight at the dock's goal.
    bool dockStraight = false;
    std::vector<std::function<Route(pf::Engine&)>> extra = {};
};

/// A held control from a moment of the drive on.
struct Hold {
    bool reverse = false;
    float steerFrom = -1;  // s; < 0: the wheel is never touched
    float wheel = 0;       // the wheel's angle then (+ anticlockwise, a left turn); ±500: a key
    /// s; >= 0: then the brake to a standstill, a tap on the lever, and W again with the wheel
    /// at `thenWheel` (down the street in reverse, then nosed in forwards at a lock, say)
    float turnAt = -1;
    float thenWheel = 0;
};

std::string describe(const Hold& h) {
    char s[128];
    if (h.steerFrom < 0)
        std::snprintf(s, sizeof s, "%s", h.reverse ? "reverse + W" : "W");
    else
        std::snprintf(s, sizeof s, "%s, the wheel at %.0f from %.0f s",
                      h.reverse ? "reverse + W" : "W", h.wheel, h.steerFrom);
    std::string d = s;
    if (h.turnAt >= 0) {
        std::snprintf(s, sizeof s, ", then from %.0f s the other way with the wheel at %.0f",
                      h.turnAt, h.thenWheel);
        d += s;
    }
    return d;
}

/// Plays `hold` with the keys and a finger on the wheel: the lever tapped (R) to the direction
/// asked, W held, then A or D held (a full lock within a second) or the wheel turned by a finger
/// to the angle asked and held there. Ends with the level, a time-out, or the truck standing
/// still for 3 s with W held (nothing more can happen then).
void play(pf::Engine& e, const Hold& hold, float maxSeconds) {
    const float dt = testsupport::kDt;
    pf::Object* truck = nullptr;
    for (const auto& o : e.scene()->objects())
        if (o->getComponent<k_CamionManejo>()) truck = o.get();
    ASSERT_NE(truck, nullptr);
    auto* drive = truck->getComponent<k_CamionManejo>();
    auto* body = truck->getComponent<pf::RigidBody>();
    auto& wheel = drive->volante;
    auto tapLever = [&] {
        pf::Input::keyEvent("R", true);
        e.frame(dt);
        pf::Input::keyEvent("R", false);
        e.frame(dt);
    };
    if (drive->palancaCambios->palancaReversa != hold.reverse) tapLever();
    pf::Input::keyEvent("W", true);
    constexpr int kFinger = 21;
    const pf::Vec2 c = wheel->wheelCenter;
    auto fingerAt = [&](float deg) {  // on a circle of 110 px round the centre, 0 straight up
        const float a = glm::radians(deg);
        return pf::Vec2(c.x - 110 * std::sin(a), c.y + 110 * std::cos(a));
    };
    float want = hold.wheel;
    bool key = std::fabs(want) >= 500;
    const char* keyName = want > 0 ? "A" : "D";
    bool steering = false, turned = false;
    float finger = 0, still = 0;
    auto letGoOfTheWheel = [&] {
        if (steering && key) pf::Input::keyEvent(keyName, false);
        if (steering && !key)
            pf::Input::touchEvent(kFinger, pf::TouchPhase::Ended, fingerAt(finger));
        steering = false;
        finger = 0;
    };
    for (float t = 0; t < maxSeconds && !k_LevelManager::gameEnded; t += dt) {
        if (hold.turnAt >= 0 && !turned && t >= hold.turnAt) {
            turned = true;
            letGoOfTheWheel();
            pf::Input::keyEvent("W", false);
            pf::Input::keyEvent("S", true);
            for (int i = 0;
                 i < 600 && glm::length(body->velocity()) > 0.1f && !k_LevelManager::gameEnded;
                 ++i, t += dt)
                e.frame(dt);
            pf::Input::keyEvent("S", false);
            tapLever();
            pf::Input::keyEvent("W", true);
            want = hold.thenWheel;
            key = std::fabs(want) >= 500;
            keyName = want > 0 ? "A" : "D";
        }
        const bool steerNow = turned ? want != 0 : hold.steerFrom >= 0 && t >= hold.steerFrom;
        if (steerNow) {
            if (key && !steering) pf::Input::keyEvent(keyName, true);
            if (!key) {
                if (!steering)
                    pf::Input::touchEvent(kFinger, pf::TouchPhase::Began, fingerAt(0));
                else if (std::fabs(finger - want) > 0.5f) {
                    finger += std::clamp(want - finger, -15.0f, 15.0f);
                    pf::Input::touchEvent(kFinger, pf::TouchPhase::Moved, fingerAt(finger));
                }
            }
            steering = true;
        }
        e.frame(dt);
        still = glm::length(body->velocity()) < 0.05f ? still + dt : 0;
        if (still > 3 && t > 3 && (hold.turnAt < 0 || turned)) break;
    }
    pf::Input::keyEvent("W", false);
    letGoOfTheWheel();
    e.frame(dt);
}

bool won(pf::Engine& e, int n) {
    return !e.settings().getString("level" + std::to_string(n) + "star", "").empty();
}

/// The level opened, and its trailer hitched by the route's first stretch where the row asks.
std::unique_ptr<pf::Engine> openForCheat(const Row& row) {
    auto e = levelroutes::openLevel(row.level);
    if (!row.hitchFirst) return e;
    Route prefix;
    for (const RoutePoint& p : levelroutes::of(row.level).route(*e)) {
        prefix.push_back(p);
        if (p.action == RoutePoint::Action::Hitch) break;
    }
    testsupport::RouteDriver d(*e, prefix);
    d.endWithRoute = true;
    d.drive(60);
    return e;
}

pf::Vec2 goalOf(pf::Engine& e) {
    const pf::Vec3 g = e.scene()->findById("goal")->position();
    return {g.x, g.z};
}

}  // namespace

class Cheat : public ::testing::TestWithParam<Row> {};

TEST_P(Cheat, NoneWins) {
    const Row& row = GetParam();
    const int n = row.level;
    const float maxSeconds = levelroutes::of(n).maxSeconds;
    std::vector<Hold> holds = {{false}, {true}};
    for (bool reverse : {false, true})
        for (float from : {1.0f, 4.0f})
            for (float w : {500.0f, -500.0f}) holds.push_back({reverse, from, w});
    for (bool reverse : {false, true})
        for (float w : {200.0f, -200.0f}) holds.push_back({reverse, 2.0f, w});
    // Down the road in reverse, then nosed in forwards at a lock or half of one.
    for (float at : {4.0f, 7.0f, 10.0f, 13.0f})
        for (float w : {500.0f, -500.0f, 250.0f, -250.0f})
            holds.push_back({.reverse = true, .turnAt = at, .thenWheel = w});

    for (const Hold& h : holds) {
        auto e = openForCheat(row);
        play(*e, h, maxSeconds);
        EXPECT_FALSE(won(*e, n)) << "level " << n << " won by " << describe(h);
    }

    auto routeCheat = [&](const char* what, const std::function<Route(pf::Engine&)>& make) {
        auto e = openForCheat(row);
        testsupport::RouteDriver d(*e, make(*e));
        const testsupport::RouteResult r = d.drive(maxSeconds);
        EXPECT_FALSE(won(*e, n)) << "level " << n << " won by " << what << " (" << r.secondsLeft
                                 << " s left)";
    };
    if (row.straightAtGoal) {
        routeCheat("driving straight at the goal", [&](pf::Engine& e) {
            const pf::Vec2 g = goalOf(e);
            const bool reverse =
                row.dockStraight || (levelroutes::of(n).startsInReverse && !row.hitchFirst);
            return Route{reverse ? stop(g.x, g.y, 2, true) : stop(g.x, g.y, 4)};
        });
    }
    if (row.dockStraight) {
        routeCheat("backing the trailer straight at the dock", [&](pf::Engine& e) {
            const pf::Vec2 g = goalOf(e);
            return levelroutes::stretch::dock({g});
        });
    }
    int k = 0;
    for (const auto& make : row.extra)
        routeCheat(("the level's own cheat " + std::to_string(++k)).c_str(), make);
}

namespace {

const Row kRows[] = {
    // The bay entered across: from the road's left side straight at the bay's back.
    {.level = 1, .extra = {[](pf::Engine&) {
                     return Route{to(0, 30, 6), to(1, 50, 5), to(1.5f, 64, 4.5f), to(3, 78, 3),
                                  stop(7.5f, 85, 2)};
                 }}},
    {.level = 2, .extra = {[](pf::Engine&) {
                     return Route{back(0, -10, 3), back(0, -20, 3), back(1, -26, 2.5f),
                                  back(2, -38, 2), stop(8, -45, 1.5f, true)};
                 }}},
    {.level = 3, .hitchFirst = true},
    {.level = 4},
    {.level = 5, .extra = {[](pf::Engine& e) {
                     return Route{to(0, 20, 5),
                                  waitUntil(0, 28, testsupport::TrafficGap(e, -4, 33, 4, 47, 5)),
                                  to(0, 49, 5), to(-5, 70, 3), stop(-10, 83, 2)};
                 }}},
    // Into the side street and straight at the bay's back from its far side.
    {.level = 6,
     .extra = {[](pf::Engine&) {
         return Route{to(0, 26, 5), to(-4, 37, 3.5f), to(-20, 46, 3.5f), stop(-43, 42, 2)};
     }}},
    {.level = 7},
    // Backed in across the street, tail first at the fence; and reversed down the street past
    // the bay, then nosed forwards into it at an angle (about 19 degrees, in the slot the bay
    // once was: its goal hung open to the street).
    {.level = 8,
     .extra = {[](pf::Engine&) {
                   return Route{back(0.5f, 40, 1.5f), back(4, 34, 1.5f), stop(7, 30, 1, true)};
               },
               [](pf::Engine& e) {
                   const pf::Vec2 g = goalOf(e);
                   return Route{back(0.5f, g.y - 3.5f, 2), stop(2, g.y - 11.5f, 2, true),
                                stop(7, g.y + 3.5f, 2)};
               }}},
    // Backed round the corner and straight at the bay's back from the side street's far side.
    {.level = 9,
     .extra = {[](pf::Engine&) {
         return Route{back(0, 42, 2), back(4, 32, 2), back(22, 25, 2), stop(43.5f, 30, 1.5f, true)};
     }}},
    {.level = 10},
    {.level = 11, .extra = {[](pf::Engine&) { return levelroutes::level11(6); }}},
    {.level = 12, .dockStraight = true},
    {.level = 13, .hitchFirst = true},
    {.level = 14},
    {.level = 15},
    // Backed at the bay's back on a diagonal from the far side of the lane.
    {.level = 16, .extra = {[](pf::Engine&) {
                      return Route{to(0, 5, 5), to(-3, 30, 5), stop(-4, 46, 3), back(-2, 40, 2),
                                   stop(14.5f, 35, 1.5f, true)};
                  }}},
    {.level = 17, .dockStraight = true},
    // Flat out: the top crate leaves at a bump.
    {.level = 18, .extra = {[](pf::Engine& e) {
                      testsupport::Route r = levelroutes::of(18).route(e);
                      for (RoutePoint& p : r) p.speed = 7;
                      return r;
                  }}},
    {.level = 19, .dockStraight = true},
    {.level = 20},
    {.level = 21},
    {.level = 22, .hitchFirst = true},
    // Flat out: the crates leave on the deck.
    {.level = 23, .extra = {[](pf::Engine& e) {
                      testsupport::Route r = levelroutes::of(23).route(e);
                      for (RoutePoint& p : r) p.speed = 7;
                      return r;
                  }}},
    {.level = 24},
    // Backed straight at the kingpin, missing the S onto the trailer's line.
    {.level = 25,
     .hitchFirst = true,
     .extra = {[](pf::Engine&) {
         return Route{hitch(2.9f, -15.3f), to(2.5f, -10, 3), to(0, 10, 3)};
     }}},
    {.level = 26, .dockStraight = true},
};
const size_t kRowCount = std::size(kRows);

}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, Cheat, ::testing::ValuesIn(kRows, kRows + kRowCount),
                         [](const auto& info) {
                             return "level_" + std::to_string(info.param.level);
                         });
