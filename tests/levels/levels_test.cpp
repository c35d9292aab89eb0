// The first five levels driven headless by scripted input (held keys, mouse taps on the lever and
// the hitch button, a touch on the steering wheel): each bot wins its level with three stars, and
// the results panel shows them. Also: a level refuses nothing and starts in the state its scene
// file gives.

#include <cmath>

#include <gtest/gtest.h>

#include "support/RunGame.h"

using nlohmann::json;
using testsupport::fields;
using testsupport::object;
using testsupport::runGame;

namespace {

// 1280 x 720: the lever's sprite (HUD role "vites") and the hitch button's.
const json kLever = {1180, 390};
const json kHitchButton = {640, 80};
// The touch steering wheel's centre on a 720-pixel-high screen.
constexpr float kWheelX = 189.615f, kWheelY = 180.385f;

json key(int frame, const char* k, bool down) {
    return {{"frame", frame}, {"type", "key"}, {"key", k}, {"action", down ? "down" : "up"}};
}

/// A mouse click (press, release a frame later) at a screen point.
void click(json& ev, int frame, const json& at) {
    for (int i = 0; i < 2; ++i)
        ev.push_back({{"frame", frame + i},
                      {"type", "mouse"},
                      {"action", i == 0 ? "down" : "up"},
                      {"button", 0},
                      {"x", at[0]},
                      {"y", at[1]}});
}

/// A finger put on the steering wheel straight above its centre, turned to each wheel angle in
/// turn (positive to the left, in 10-degree steps a frame apart) and held there for the frames
/// given, then lifted.
int steer(json& ev, int frame, std::initializer_list<std::pair<int, int>> plan) {
    auto touch = [&](int f, const char* phase, int angle) {
        const float a = static_cast<float>(angle) * 3.14159265f / 180.0f;
        ev.push_back({{"frame", f},
                      {"type", "touch"},
                      {"id", 5},
                      {"phase", phase},
                      {"x", kWheelX - 120 * std::sin(a)},
                      {"y", kWheelY + 120 * std::cos(a)}});
    };
    touch(frame++, "began", 0);
    int angle = 0;
    for (const auto& [target, hold] : plan) {
        while (angle != target) {
            angle += target > angle ? std::min(10, target - angle) : -std::min(10, angle - target);
            touch(frame++, "moved", angle);
        }
        frame += hold;
    }
    touch(frame, "ended", angle);
    return frame;
}

struct Bot {
    const char* level;
    int frames;
    json events;
};

Bot bot(int level) {
    json ev = json::array();
    switch (level) {
        case 1:  // straight to the bay, with a small swerve on the wheel on the way
            ev.push_back(key(5, "W", true));
            steer(ev, 60, {{-90, 30}, {90, 16}, {0, 5}});
            return {"level_1", 900, ev};
        case 2:  // lever to reverse, back straight into the bay
            click(ev, 5, kLever);
            steer(ev, 8, {{0, 10}});  // a finger resting on the wheel does not turn it
            ev.push_back(key(10, "W", true));
            return {"level_2", 1000, ev};
        case 3:  // back up to the trailer, brake, hitch, lever to forward, tow it to the dock
            click(ev, 5, kLever);
            ev.push_back(key(10, "W", true));
            ev.push_back(key(200, "W", false));
            ev.push_back(key(200, "S", true));
            ev.push_back(key(260, "S", false));
            click(ev, 265, kHitchButton);
            click(ev, 270, kLever);
            ev.push_back(key(275, "W", true));
            return {"level_3", 1300, ev};
        case 4:  // wait 4.5 s for the gate's next rise, then drive through
            steer(ev, 30, {{0, 20}});
            ev.push_back(key(270, "W", true));
            return {"level_4", 1100, ev};
        default:  // wait for the gap in the traffic, then cross
            steer(ev, 30, {{0, 20}});
            ev.push_back(key(215, "W", true));
            return {"level_5", 1200, ev};
    }
}

std::string scenesDir() {
    return std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
}

}  // namespace

class LevelBot : public ::testing::TestWithParam<int> {};

TEST_P(LevelBot, WinsItsLevelWithThreeStarsShownOnTheResultsPanel) {
    const Bot b = bot(GetParam());
    auto r = runGame({"--scenes", scenesDir(), "--scene", b.level, "--frames",
                      std::to_string(b.frames), "--platform", "desktop", "--size", "1280x720"},
                     json{{"events", b.events}});
    ASSERT_EQ(r.status, 0) << r.err;
    const json& d = r.dump;
    EXPECT_EQ(d["scene"], b.level);
    EXPECT_EQ(d["statics"]["k_LevelManager.gameEnded"], true);
    EXPECT_EQ(d["statics"]["k_LevelManager.nextLevel"], GetParam() + 1);
    EXPECT_EQ(object(d, "GUIResults")["selfActive"], true);
    EXPECT_EQ(object(d, "GUIGameControls")["selfActive"], false);
    EXPECT_EQ(object(d, "ResultStars")["sprite"]["texture"], "Stars_3");
    EXPECT_EQ(fields(d, "ResultLabel", "ScreenLabel")["text"], "Mukemmel!");
    const std::string n = std::to_string(GetParam());
    EXPECT_EQ(d["settings"]["level" + n + "star"]["value"], "3");
    EXPECT_EQ(d["settings"]["level" + std::to_string(GetParam() + 1)]["value"], "unlocked");
    // The wheel was let go and sprang back.
    EXPECT_EQ(fields(d, "GUIGameControls", "t_kontrolmobile")["wheelBeingHeld"], false);
}

INSTANTIATE_TEST_SUITE_P(FirstFive, LevelBot, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

TEST(Levels, DrivingStraightOffCrashesIntoTheGateTheTrafficOrPastTheDockWithoutTheTrailer) {
    // Level 3's goal hangs above the cab: the truck alone passes under it into the wall.
    for (const char* level : {"level_3", "level_4", "level_5"}) {
        auto r = runGame({"--scenes", scenesDir(), "--scene", level, "--frames", "1300"},
                         json{{"events", json::array({key(5, "W", true)})}});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(fields(r.dump, "ResultLabel", "ScreenLabel")["text"],
                  "Oh no, you have crashed !!")
            << level;
        EXPECT_EQ(r.dump["statics"]["k_LevelManager.nextLevel"], 0) << level;
    }
}

TEST(Levels, TrailerIsTowedOnlyOnceHitched) {
    Bot b = bot(3);
    // Stopped on the way to the dock, 12 s after hitching.
    auto r = runGame({"--scenes", scenesDir(), "--scene", b.level, "--frames", "1000"},
                     json{{"events", b.events}});
    ASSERT_EQ(r.status, 0) << r.err;
    // Parked at z -9.7, the trailer follows at the distance it was hitched at: 5.7 m between the
    // origins when the kingpin is in the middle of the 1.6 m hitch zone (the truck's origin is
    // 2.2 m ahead of its hitch point, the trailer's 3.5 m behind its kingpin).
    float trailerZ = 0, truckZ = 0;
    for (const auto& o : r.dump["objects"]) {
        // Only objects with a scene-file id have "id" in the dump.
        const std::string id = o.value("id", "");
        if (id == "trailer") trailerZ = o["position"][2];
        if (id == "truck") truckZ = o["position"][2];
    }
    EXPECT_GT(trailerZ, 35.0f);
    EXPECT_NEAR(truckZ - trailerZ, 5.7f, 0.8f);
    EXPECT_EQ(fields(r.dump, "Truck", "k_CamionManejo")["AttachedTrailer"], true);
}
