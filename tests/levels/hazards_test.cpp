// Each kind of hazard ends its level, on the level where it first appears, with the right message
// in English and in Turkish; a level that runs out of time shows "Time Out!" and stores nothing.

#include <gtest/gtest.h>

#include "LevelRoutes.h"

using namespace testsupport::route;

namespace {

struct Hazard {
    const char* kind;
    int level;
    std::function<testsupport::Route(pf::Engine&)> route;
    float x, z;  // where the truck ends up, give or take `near` metres
    float near;
    const char* english;
    const char* turkish;
    bool folded = false;  // ended with the trailer folded far round against the truck
};

const char* const kTruckCrash = "Oh no, you have crashed !!";

const Hazard kHazards[] = {
    {"cone", 7, [](pf::Engine&) { return testsupport::Route{to(0, 100, 6)}; }, 0, 11, 2,
     kTruckCrash, kTruckCrash},
    {"fence", 1,
     [](pf::Engine&) {
         return testsupport::Route{to(0, 10, 5), to(-9, 22, 5)};
     },
     -2.2f, 13, 2.5f, kTruckCrash, kTruckCrash},
    {"gate pole", 4, [](pf::Engine&) { return testsupport::Route{to(0, 100, 6)}; }, 0, 40, 2.5f,
     kTruckCrash, kTruckCrash},
    {"traffic car", 5, [](pf::Engine&) { return testsupport::Route{to(0, 100, 6)}; }, 0, 42, 4,
     kTruckCrash, kTruckCrash},
    {"dropped cargo", 11, [](pf::Engine&) { return levelroutes::level11(6); }, 8, 38, 4,
     "Cargo !! Crashed!", "Yuk Kamyondan Dustu !!"},
    {"trailer swung into the fence", 3,
     [](pf::Engine&) {
         // Hitched, then round and round a tight circle in the yard: the trailer folds in until
         // its tail, swung wide, meets the yard's fence: the trailer's own crash rule.
         testsupport::Route r{hitch(0, -4), to(0, 25, 3), to(-1, 33, 2)};
         for (int deg = 0; deg <= 720; deg += 20) {
             const float t = glm::radians(static_cast<float>(deg));
             r.push_back(to(4 - 5 * std::cos(t), 40 + 5 * std::sin(t), 2));
         }
         return r;
     },
     2.5f, 43.5f, 3, "Oh no, you have crashed!", "Oh no, you have crashed!", true},
};

void PrintTo(const Hazard& h, std::ostream* os) {
    *os << h.kind << " on level " << h.level;
}

}  // namespace

class HazardCase : public ::testing::TestWithParam<Hazard> {};

TEST_P(HazardCase, EndsTheLevelWithItsMessageInBothLanguages) {
    const Hazard& h = GetParam();
    for (const char* dil : {"eng", "tr"}) {
        auto e = levelroutes::openLevel(h.level);
        e->settings().setString("dil", dil);
        testsupport::RouteDriver d(*e, h.route(*e));
        const testsupport::RouteResult r = d.drive(60);
        ASSERT_TRUE(r.ended) << h.kind;
        EXPECT_FALSE(r.won) << h.kind;
        EXPECT_EQ(r.message, std::string(dil) == "eng" ? h.english : h.turkish) << h.kind;
        ASSERT_FALSE(r.trace.empty());
        const pf::Vec2 at = r.trace.back();
        EXPECT_LT(glm::distance(at, pf::Vec2(h.x, h.z)), h.near)
            << h.kind << ": ended at " << at.x << ", " << at.y;
        EXPECT_EQ(e->settings().getString("level" + std::to_string(h.level) + "star", ""), "");
        if (h.folded) {
            const pf::Vec3 a = e->scene()->findById("truck")->forward();
            const pf::Vec3 b = e->scene()->findById("trailer")->forward();
            EXPECT_GT(glm::degrees(std::acos(glm::dot(a, b))), 60.0f) << "folded, degrees";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HazardCase, ::testing::ValuesIn(kHazards), [](const auto& info) {
    std::string n = info.param.kind;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
});

TEST(TimeOut, WaitingAtTheGateForEverShowsTimeOutAndStoresNothing) {
    auto e = levelroutes::openLevel(4);
    e->settings().setString("dil", "eng");
    const int countdown = e->scene()->findById("lm")->getComponent<k_LevelManager>()->time;
    testsupport::RouteDriver d(*e, {to(0, 25, 5), waitUntil(0, 39, [] { return false; })});
    const testsupport::RouteResult r = d.drive(countdown + 5.0f);
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.message, "Time Out!");
    EXPECT_EQ(r.secondsLeft, 0);
    EXPECT_EQ(e->settings().getString("level4star", "none"), "none");
    EXPECT_EQ(e->settings().getString("level5", "none"), "none");
}
