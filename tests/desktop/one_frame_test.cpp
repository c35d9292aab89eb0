// A press that begins and ends between two frames is one press, whatever the frame rate: a quick
// tap of a key or a pad button at a low frame rate, or a fast player's. For the menu focus and
// the button it presses, and for the truck's lever, hitch and camera, by key and by pad.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/MenuFocus.h"
#include "support/PlayTest.h"
#include "truck/k_EngancheCamion.h"
#include "truck/k_PalancaCambios.h"

using pf::PadButton;

namespace {

std::unique_ptr<pf::Engine> gameScene(const std::string& scene) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    return testsupport::startEngine(o, scene);
}

// Down and up fed together, before one frame.
std::function<void()> keyTap(const char* key) {
    return [key] {
        Input::keyEvent(key, true);
        Input::keyEvent(key, false);
    };
}
std::function<void()> padTap(PadButton b) {
    return [b] {
        Input::padConnected(1);
        Input::padButtonEvent(b, true);
        Input::padButtonEvent(b, false);
    };
}

bool focused() {
    pf::Rect r;
    return pf::MenuFocus::focused(r);
}

struct Case {
    const char* what;
    std::function<std::unique_ptr<pf::Engine>()> open;
    std::function<void(pf::Engine&)> ready;  // what comes before the tap
    std::function<void()> tap;
    std::function<bool(pf::Engine&)> acted;  // after the tap's frame and a few more
};

}  // namespace

TEST(OneFramePress, APressAndReleaseBetweenTwoFramesActsOnce) {
    const auto menu = [] { return gameScene("main_menu"); };
    const auto drive = [] { return gameEngine("truck", "drive"); };
    const auto yard = [] { return gameEngine("truck", "hitch"); };
    const auto nothing = [](pf::Engine&) {};
    // On the level-select page the first move lands on level 1, whose press opens it.
    const auto focusLevel1 = [](pf::Engine& e) {
        keyTap("Down")();
        testsupport::frames(e, 3);
        ASSERT_TRUE(focused());
    };
    const auto leftMenu = [](pf::Engine& e) { return e.scene()->name() != "main_menu"; };
    const auto reversed = [](pf::Engine& e) {
        return comp<k_PalancaCambios>(e, "lever").palancaReversa;
    };
    const auto trailerInReach = [](pf::Engine& e) {
        e.scene()->findById("hitch")->getComponent<k_EngancheCamion>()->onTriggerStay(
            *e.scene()->findById("kingpin")->getComponent<pf::Collider>());
    };
    const auto hitched = [](pf::Engine& e) {
        return e.scene()->findById("hitch")->getComponent<k_EngancheCamion>()->enganchado;
    };
    const auto upperCamera = [](pf::Engine& e) {
        return !e.scene()->findById("cammain")->activeOwn();
    };
    const Case cases[] = {
        {"Down: the menu focus", menu, nothing, keyTap("Down"),
         [](pf::Engine&) { return focused(); }},
        {"d-pad down: the menu focus", menu, nothing, padTap(PadButton::DpadDown),
         [](pf::Engine&) { return focused(); }},
        {"Enter: the focused button", menu, focusLevel1, keyTap("Enter"), leftMenu},
        {"pad A: the focused button", menu, focusLevel1, padTap(PadButton::A), leftMenu},
        {"R: the lever", drive, nothing, keyTap("R"), reversed},
        {"pad X: the lever", drive, nothing, padTap(PadButton::X), reversed},
        {"Space: the hitch", yard, trailerInReach, keyTap("Space"), hitched},
        {"pad A: the hitch", yard, trailerInReach, padTap(PadButton::A), hitched},
        {"C: the camera", yard, nothing, keyTap("C"), upperCamera},
        {"pad Y: the camera", yard, nothing, padTap(PadButton::Y), upperCamera},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = c.open();
        e->frame(kDt);  // start
        c.ready(*e);
        ASSERT_FALSE(c.acted(*e)) << "before the tap";
        c.tap();
        testsupport::frames(*e, 6);
        EXPECT_TRUE(c.acted(*e));  // and once: a second press would have undone the toggles
        Input::reset();
    }
}
