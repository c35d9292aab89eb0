// Desktop keys on top of touch: A/D turn the touch steering wheel as a finger would, a finger on
// the wheel wins, the truck turns with it; R, P/Escape and M; a phone ignores them all.

#include <cmath>

#include <gtest/gtest.h>

#include "carrig/steeringwheel.h"
#include "level/z_cameraakontrol.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScreenSprite.h"
#include "support/PlayTest.h"
#include "support/RunGame.h"
#include "platform/physics/Collider.h"
#include "truck/k_EngancheCamion.h"
#include "truck/k_PalancaCambios.h"
#include "truck/t_kontrolmobile.h"

namespace {

std::unique_ptr<pf::Engine> drive(pf::Platform p = pf::Platform::Desktop) {
    auto e = gameEngine("truck", "drive", p);
    e->frame(kDt);  // start
    return e;
}

}  // namespace

TEST(KeyboardSteering, DHeldHalfASecondTurnsTheWheelClockwiseBy250AndReleaseSpringsBack) {
    for (const char* key : {"D", "Right"}) {
        auto e = drive();
        auto& w = comp<t_kontrolmobile>(*e, "wheel");
        Input::keyEvent(key, true);
        testsupport::frames(*e, 30, kDt);  // 0.5 s at a full lock (500) per second
        EXPECT_NEAR(w.angle, -250, 0.01f) << key;
        testsupport::frames(*e, 60, kDt);  // held on: stops at the lock
        EXPECT_FLOAT_EQ(w.angle, -500) << key;
        Input::keyEvent(key, false);
        testsupport::frames(*e, 30, kDt);  // springs back at 600 per second
        EXPECT_NEAR(w.angle, -200, 0.01f) << key;
        testsupport::frames(*e, 30, kDt);
        EXPECT_EQ(w.angle, 0) << key;
    }
    // A and Left turn the other way, anticlockwise (positive).
    auto e = drive();
    Input::keyEvent("A", true);
    testsupport::frames(*e, 15, kDt);
    EXPECT_NEAR(comp<t_kontrolmobile>(*e, "wheel").angle, 125, 0.01f);
}

TEST(KeyboardSteering, AFingerHoldingTheWheelWinsOverTheKeys) {
    auto e = drive();
    auto& w = comp<t_kontrolmobile>(*e, "wheel");
    const Vec2 top = w.wheelCenter + Vec2(0, 100);
    Input::touchEvent(3, TouchPhase::Began, top);
    e->frame(kDt);
    ASSERT_TRUE(w.wheelBeingHeld);
    Input::keyEvent("D", true);
    testsupport::frames(*e, 20, kDt);
    EXPECT_EQ(w.angle, 0);  // the finger holds it straight
    // The finger turns it a quarter anticlockwise; the keys still do nothing.
    Input::touchEvent(3, TouchPhase::Moved, w.wheelCenter + Vec2(-100, 0));
    testsupport::frames(*e, 5, kDt);
    EXPECT_NEAR(w.angle, 90, 1e-3f);
    // Let go with D still held: from now the keys turn it, at a steady rate.
    Input::touchEvent(3, TouchPhase::Ended, w.wheelCenter + Vec2(-100, 0));
    e->frame(kDt);
    EXPECT_FALSE(w.wheelBeingHeld);
    e->frame(kDt);
    EXPECT_NEAR(w.angle, 90 - 500 * kDt, 0.01f);
}

TEST(KeyboardSteering, APhoneIgnoresKeys) {
    auto e = drive(pf::Platform::Android);
    Input::keyEvent("D", true);
    Input::keyEvent("R", true);
    testsupport::frames(*e, 20, kDt);
    EXPECT_EQ(comp<t_kontrolmobile>(*e, "wheel").angle, 0);
    EXPECT_FALSE(comp<k_PalancaCambios>(*e, "lever").palancaReversa);
}

TEST(KeyboardSteering, TheCarRigsWheelTurnsRightWithD) {
    auto e = gameEngine("carrig", "rig");
    e->frame(kDt);
    auto& w = comp<steeringwheel>(*e, "wheelInput");
    Input::keyEvent("D", true);
    testsupport::frames(*e, 30, kDt);  // full lock 200 in a second
    EXPECT_NEAR(w.wheelAngle, 100, 0.01f);
    Input::keyEvent("D", false);
    testsupport::frames(*e, 30, kDt);  // back at 200 per second
    EXPECT_EQ(w.wheelAngle, 0);
    // A finger pressed on the wheel holds it against the keys.
    Input::touchEvent(1, TouchPhase::Began, w.center() + Vec2(0, 80));
    e->frame(kDt);
    Input::keyEvent("A", true);
    testsupport::frames(*e, 20, kDt);
    EXPECT_EQ(w.wheelAngle, 0);
}

TEST(KeyboardSteering, TheTruckInTheFirstLevelTurnsRightWithD) {
    // W throughout; D from frame 60 to 90 in one run only. The truck drives on and then heads
    // to the right (clockwise seen from above: x grows, the heading's angle too).
    auto run = [](bool steer) {
        nlohmann::json ev = nlohmann::json::array();
        ev.push_back({{"frame", 0}, {"type", "key"}, {"key", "W"}, {"action", "down"}});
        if (steer) {
            ev.push_back({{"frame", 60}, {"type", "key"}, {"key", "D"}, {"action", "down"}});
            ev.push_back({{"frame", 90}, {"type", "key"}, {"key", "D"}, {"action", "up"}});
        }
        auto r = testsupport::runGame({"--scene", "level_1", "--frames", "150"}, {{"events", ev}});
        EXPECT_EQ(r.status, 0) << r.err;
        return testsupport::object(r.dump, "Truck");
    };
    const auto straight = run(false), turned = run(true);
    ASSERT_FALSE(turned.is_null());
    const float yaw = std::remainder(turned["rotation"][1].get<float>(), 360.0f);
    EXPECT_GT(yaw, 3);
    EXPECT_GT(turned["position"][0].get<float>(), straight["position"][0].get<float>() + 0.2f);
}

TEST(DesktopKeys, RFlipsTheLeverAndPOrEscapePausesAndResumes) {
    auto e = drive();
    auto& lever = comp<k_PalancaCambios>(*e, "lever");
    Input::keyEvent("R", true);
    e->frame(kDt);
    Input::keyEvent("R", false);
    e->frame(kDt);
    EXPECT_TRUE(lever.palancaReversa);
    Input::keyEvent("R", true);
    e->frame(kDt);
    EXPECT_FALSE(lever.palancaReversa);
    Input::keyEvent("R", false);

    auto& pause = *e->scene()->createObject("pause");
    auto* sprite = pause.addComponent<pf::ScreenSprite>();
    auto* overlay = pause.addComponent<z_cameraakontrol>();
    overlay->guitexture_pause = sprite;
    for (const char* key : {"P", "Escape"}) {
        Input::keyEvent(key, true);
        e->frame(kDt);
        Input::keyEvent(key, false);
        EXPECT_TRUE(overlay->pausemi) << key;
        EXPECT_EQ(pf::Time::timeScale(), 0) << key;
        Input::keyEvent(key, true);
        e->frame(kDt);
        Input::keyEvent(key, false);
        EXPECT_FALSE(overlay->pausemi) << key;
        EXPECT_EQ(pf::Time::timeScale(), 1) << key;
    }
    // While the pause button is hidden (the level has ended) the keys do nothing.
    sprite->setEnabled(false);
    Input::keyEvent("P", true);
    e->frame(kDt);
    EXPECT_FALSE(overlay->pausemi);
}

TEST(DesktopKeys, MMutesAndTheChoiceIsKeptForTheNextStart) {
    const auto data = testsupport::tempDir();
    nlohmann::json press = {{"events",
                             {{{"frame", 1}, {"type", "key"}, {"key", "M"}, {"action", "down"}},
                              {{"frame", 2}, {"type", "key"}, {"key", "M"}, {"action", "up"}}}}};
    const std::vector<std::string> args = {"--scene", "level_1",    "--frames",
                                           "5",       "--data-dir", data.string()};
    auto first = testsupport::runGame(args, press);
    EXPECT_EQ(first.dump["muted"], true);
    EXPECT_EQ(first.dump["settings"]["desktopMute"]["value"], 1);
    auto second = testsupport::runGame(args);  // no key: still muted
    EXPECT_EQ(second.dump["muted"], true);
    auto third = testsupport::runGame(args, press);  // M again: sound on, and kept
    EXPECT_EQ(third.dump["muted"], false);
    EXPECT_EQ(third.dump["settings"]["desktopMute"]["value"], 0);
    // A phone has no mute key, and the desktop's choice does not silence it.
    auto phone = testsupport::runGame({"--scene", "level_1", "--frames", "5", "--platform",
                                       "android", "--data-dir", data.string()},
                                      press);
    EXPECT_EQ(phone.dump["muted"], false);
    std::filesystem::remove_all(data);
}

TEST(DesktopKeys, SpaceHitchesOnlyWhileTheButtonShowsAndCFlipsTheCamera) {
    auto e = gameEngine("truck", "hitch");
    e->frame(kDt);
    auto* hitch = e->scene()->findById("hitch")->getComponent<k_EngancheCamion>();
    auto* kingpin = e->scene()->findById("kingpin")->getComponent<pf::Collider>();
    auto press = [&](const char* key) {
        Input::keyEvent(key, true);
        e->frame(kDt);
        Input::keyEvent(key, false);
        e->frame(kDt);
    };
    press("Space");  // the button is hidden: nothing
    EXPECT_FALSE(hitch->enganchado);
    hitch->onTriggerStay(*kingpin);
    press("Space");
    EXPECT_TRUE(hitch->enganchado);
    press("Space");  // unhitches, as a second tap would
    EXPECT_FALSE(hitch->enganchado);

    pf::Object* main = e->scene()->findById("cammain");
    press("C");
    EXPECT_FALSE(main->activeOwn());
    press("C");
    EXPECT_TRUE(main->activeOwn());
}

// The arrow keys move the menu focus as a pad's d-pad does and Enter presses the focused button:
// on the level-select page (level 2 is locked, level 1 opens), and in a level's pause overlay,
// where the arrows do not steer. While a text field is typed in they are the field's.
TEST(DesktopKeys, ArrowKeysMoveTheMenuFocusAndEnterPressesIt) {
    auto key = [](int frame, const char* k, bool down) {
        return nlohmann::json{
            {"frame", frame}, {"type", "key"}, {"key", k}, {"action", down ? "down" : "up"}};
    };
    auto scenesOf = [](const nlohmann::json& dump) {
        std::vector<std::string> v;
        for (const auto& s : dump["scenes"]) v.push_back(s["name"]);
        return v;
    };
    nlohmann::json select = {key(5, "Down", true),   key(7, "Down", false),
                             key(9, "Right", true),  key(11, "Right", false),
                             key(13, "Enter", true), key(15, "Enter", false),
                             key(30, "Left", true),  key(32, "Left", false),
                             key(34, "Enter", true), key(36, "Enter", false)};
    auto r = testsupport::runGame({"--scene", "main_menu", "--frames", "60"}, {{"events", select}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(scenesOf(r.dump), (std::vector<std::string>{"main_menu", "loading", "level_1"}));
    EXPECT_GE(r.dump["scenes"][1]["frame"].get<int>(), 35);  // not on the locked button's Enter

    // Escape pauses; three pushes down: Resume (the first lands there), Restart, Main Menu.
    nlohmann::json paused = {key(10, "Escape", true), key(11, "Escape", false),
                             key(14, "Down", true),   key(15, "Down", false),
                             key(18, "Down", true),   key(19, "Down", false),
                             key(22, "Down", true),   key(23, "Down", false),
                             key(26, "Enter", true),  key(27, "Enter", false)};
    r = testsupport::runGame({"--scene", "level_1", "--frames", "40"}, {{"events", paused}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "anasayfa");

    // In the truck text editor, with its field clicked: Down and Enter show no focus.
    auto hasFocus = [](const nlohmann::json& dump) {
        for (const auto& g : dump["gui"])
            if (g.value("texture", "") == "menu_focus") return true;
        return false;
    };
    const int fx = 349, fy = 720 - 270;  // the text field's centre (origin bottom-left)
    nlohmann::json typing = testsupport::mouseClick(2, fx, fy);
    typing.push_back(key(5, "Down", true));
    typing.push_back(key(6, "Down", false));
    r = testsupport::runGame({"--scene", "yaziyaz", "--frames", "8"}, {{"events", typing}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(hasFocus(r.dump));
    nlohmann::json notTyping = {key(5, "Down", true), key(6, "Down", false)};
    r = testsupport::runGame({"--scene", "yaziyaz", "--frames", "8"}, {{"events", notTyping}});
    EXPECT_TRUE(hasFocus(r.dump));
}
