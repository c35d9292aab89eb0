// Gamepads through SDL's game controller API, driven by SDL's virtual joystick: hot-plugging, the
// left stick steering the touch wheel, the right trigger on the accelerator, A/X/Y/Start, and
// the menu focus moves of the stick and d-pad.

#include <SDL.h>

#include <gtest/gtest.h>

#include "levels/LevelRoutes.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "support/PlayTest.h"
#include "support/RouteDriver.h"
#include "support/RunGame.h"
#include "truck/k_PalancaCambios.h"
#include "truck/k_PedalAcelerador.h"
#include "truck/t_kontrolmobile.h"

namespace {

constexpr Sint16 kTriggerUp = -32768;

/// SDL without a display, a virtual game controller that the test moves, and the game's pads.
class VirtualPad : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        engine = testsupport::gameEngine("truck", "drive");
        engine->frame(kDt);
        ASSERT_TRUE(pads.start());
        plug();
    }
    void TearDown() override {
        unplug();
        engine.reset();
        SDL_Quit();
    }
    void plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        // A virtual pad's triggers span the whole axis range: the bottom is released.
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kTriggerUp);
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerUp);
        pump();
    }
    void unplug() {
        if (!stick) return;
        SDL_JoystickClose(stick);
        stick = nullptr;
        SDL_JoystickDetachVirtual(device);
        pump();
    }
    /// Hands SDL's events to the game's pads, as the window does between frames.
    void pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) pads.handle(e);
    }
    void axis(SDL_GameControllerAxis a, Sint16 v) {
        SDL_JoystickSetVirtualAxis(stick, a, v);
        pump();
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(stick, b, down ? 1 : 0);
        pump();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            pump();
            engine->frame(kDt);
        }
    }
    template <class T>
    T& comp(const std::string& id) {
        return testsupport::comp<T>(*engine, id);
    }

    std::unique_ptr<pf::Engine> engine;
    pf::Gamepads pads;
    int device = -1;
    SDL_Joystick* stick = nullptr;
};

}  // namespace

TEST_F(VirtualPad, IsNoticedWhenPluggedInAndWhenPulledOut) {
    EXPECT_EQ(pads.count(), 1);
    EXPECT_EQ(Input::padCount(), 1);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    frames(1);
    EXPECT_TRUE(Input::action(pf::Action::Accelerate));
    unplug();
    EXPECT_EQ(Input::padCount(), 0);
    frames(1);
    EXPECT_FALSE(Input::action(pf::Action::Accelerate));  // nothing stays held
    plug();
    EXPECT_EQ(Input::padCount(), 1);
}

TEST_F(VirtualPad, TheLeftStickSteersTheWheelAndTheRightTriggerAccelerates) {
    auto& wheel = comp<t_kontrolmobile>("wheel");
    auto& accel = comp<k_PedalAcelerador>("accel");
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);  // full right
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    frames(30);
    EXPECT_NEAR(wheel.angle, -250, 0.5f);  // clockwise at a full lock per second
    EXPECT_EQ(accel.forward, 1);
    // Half way left: the wheel heads for half a lock anticlockwise and holds there.
    axis(SDL_CONTROLLER_AXIS_LEFTX, -16384);
    frames(120);
    EXPECT_GT(wheel.angle, 150);
    EXPECT_LT(wheel.angle, 250);
    // Let go of both: the wheel springs back, the pedal is up.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerUp);
    frames(40);
    EXPECT_EQ(wheel.angle, 0);
    EXPECT_EQ(accel.forward, 0);
    // A stick resting a little off centre steers nothing.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);
    frames(10);
    EXPECT_EQ(wheel.angle, 0);
}

TEST_F(VirtualPad, XFlipsTheLeverOncePerPress) {
    auto& lever = comp<k_PalancaCambios>("lever");
    button(SDL_CONTROLLER_BUTTON_X, true);
    frames(5);
    EXPECT_TRUE(lever.palancaReversa);
    button(SDL_CONTROLLER_BUTTON_X, false);
    frames(1);
    button(SDL_CONTROLLER_BUTTON_X, true);
    frames(1);
    EXPECT_FALSE(lever.palancaReversa);
}

TEST_F(VirtualPad, TheDpadMovesTheMenuFocusOncePerPushThenRepeatsExceptWhereItSteers) {
    // The level reads the stick and the d-pad for steering, so they move no focus there.
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    frames(2);
    EXPECT_TRUE(Input::menuMoves().empty());
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    // Frames in which nothing steers (a menu): one move per push, repeating after 0.4 s.
    Input::beginFrame(kDt);
    int moves = 0;
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    for (int i = 0; i < 60; ++i) {
        pump();
        Input::beginFrame(kDt);
        for (const pf::Vec2 m : Input::menuMoves()) moves += m == pf::Vec2(0, -1);
    }
    EXPECT_EQ(moves, 5);  // at 0 s, then 0.4, 0.55, 0.7, 0.85 s
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    // The stick pushed past half way right moves once.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Input::beginFrame(kDt);
    EXPECT_EQ(Input::menuMoves(), std::vector<pf::Vec2>{pf::Vec2(1, 0)});
    Input::beginFrame(kDt);
    EXPECT_TRUE(Input::menuMoves().empty());
}

TEST(PadMenus, TheDpadFocusesALevelButtonAndAPressesIt) {
    // On the level-select page: the first push focuses the top-left button (level 1), a push to
    // the right moves to level 2 (locked: nothing happens), back left and A opens level 1.
    auto pad = [](int frame, const char* b, bool down) {
        return nlohmann::json{
            {"frame", frame}, {"type", "pad"}, {"button", b}, {"action", down ? "down" : "up"}};
    };
    nlohmann::json ev = {{{"frame", 1}, {"type", "pad"}, {"connected", 1}},
                         pad(5, "DpadDown", true),
                         pad(7, "DpadDown", false),
                         pad(9, "DpadRight", true),
                         pad(11, "DpadRight", false),
                         pad(13, "A", true),
                         pad(15, "A", false),
                         pad(30, "DpadLeft", true),
                         pad(32, "DpadLeft", false),
                         pad(34, "A", true),
                         pad(36, "A", false)};
    auto r = testsupport::runGame({"--scene", "main_menu", "--frames", "60"}, {{"events", ev}});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> opened;
    for (const auto& s : r.dump["scenes"]) opened.push_back(s["name"]);
    EXPECT_EQ(opened, (std::vector<std::string>{"main_menu", "loading", "level_1"}));
    EXPECT_GE(r.dump["scenes"][1]["frame"].get<int>(), 35);  // not on the locked button's press

    // The focus shows: a yellow frame of four bars around the focused button, drawn last.
    r = testsupport::runGame({"--scene", "main_menu", "--frames", "8"}, {{"events", ev}});
    int bars = 0;
    for (const auto& g : r.dump["gui"])
        if (g["texture"] == "menu_focus") {
            ++bars;
            EXPECT_GT(g["color"][1].get<float>(), 0.8f);  // yellow
            EXPECT_LT(g["color"][2].get<float>(), 0.2f);
        }
    EXPECT_EQ(bars, 4);
    ASSERT_FALSE(r.dump["gui"].empty());
    EXPECT_EQ(r.dump["gui"].back()["texture"], "menu_focus");
}

TEST(PadMenus, StartPausesALevelAndTheFocusWalksThePauseOverlaysButtons) {
    auto pad = [](int frame, const char* b, bool down) {
        return nlohmann::json{
            {"frame", frame}, {"type", "pad"}, {"button", b}, {"action", down ? "down" : "up"}};
    };
    // Start; three pushes down: Resume (the first lands there), Restart, Main Menu; then A.
    nlohmann::json ev = {{{"frame", 1}, {"type", "pad"}, {"connected", 1}},
                         pad(10, "Start", true),
                         pad(11, "Start", false),
                         pad(14, "DpadDown", true),
                         pad(15, "DpadDown", false),
                         pad(18, "DpadDown", true),
                         pad(19, "DpadDown", false),
                         pad(22, "DpadDown", true),
                         pad(23, "DpadDown", false),
                         pad(26, "A", true),
                         pad(27, "A", false)};
    auto r = testsupport::runGame({"--scene", "level_1", "--frames", "24"}, {{"events", ev}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["timeScale"], 0);  // paused, the overlay up
    r = testsupport::runGame({"--scene", "level_1", "--frames", "40"}, {{"events", ev}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "anasayfa");
    EXPECT_EQ(r.dump["timeScale"], 1);
}

TEST(PadMenus, AfterAWinTheFocusWalksTheResultsPanelAndAOpensTheNextLevel) {
    // The first level won by its route; then: focus (the menu button, the results panel's
    // leftmost), right twice to "next", A.
    auto e = levelroutes::openLevel(1);
    const auto& lr = levelroutes::of(1);
    testsupport::RouteDriver driver(*e, lr.route(*e));
    ASSERT_TRUE(driver.drive(lr.maxSeconds).won);
    auto press = [&](pf::PadButton button) {
        Input::padButtonEvent(button, true);
        testsupport::frames(*e, 1);
        Input::padButtonEvent(button, false);
        testsupport::frames(*e, 2);
    };
    using B = pf::PadButton;
    for (B b : {B::DpadDown, B::DpadRight, B::DpadRight, B::A}) press(b);
    testsupport::frames(*e, 10);
    const nlohmann::json dump = e->dump();
    std::vector<std::string> opened;
    for (const auto& s : dump["scenes"]) opened.push_back(s["name"]);
    EXPECT_EQ(opened, (std::vector<std::string>{"level_1", "loading", "level_2"}));
}

TEST(PadMenus, BLeadsBackFromFreeDriveAndOpensTheEntryPagesQuitDialogWhoseYesAPresses) {
    // Free drive steers with the stick, so no focus can reach its on-screen back button: B is
    // the pad's back key. On the entry page it opens the quit dialog, whose buttons then take
    // the focus (it starts on "No", a push up reaches "Yes"), and A answers it.
    auto pad = [](int frame, const char* b, bool down) {
        return nlohmann::json{
            {"frame", frame}, {"type", "pad"}, {"button", b}, {"action", down ? "down" : "up"}};
    };
    nlohmann::json ev = {{{"frame", 1}, {"type", "pad"}, {"connected", 1}},
                         pad(10, "B", true),
                         pad(12, "B", false),
                         pad(30, "Back", true),
                         pad(32, "Back", false),
                         pad(40, "DpadUp", true),
                         pad(42, "DpadUp", false),
                         pad(46, "A", true),
                         pad(48, "A", false)};
    auto r = testsupport::runGame({"--scene", "carrig", "--frames", "38"}, {{"events", ev}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "girissayfasieng");
    EXPECT_FALSE(r.dump["quit"].get<bool>());
    bool asked = false;
    for (const auto& g : r.dump["gui"])
        if (g["kind"] == "button" && g["text"] == "Yes") asked = true;
    EXPECT_TRUE(asked) << "the quit dialog is open";

    r = testsupport::runGame({"--scene", "carrig", "--frames", "60"}, {{"events", ev}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.dump["quit"].get<bool>());

    // On a phone a pad counts for nothing: only the system back key leads back.
    r = testsupport::runGame({"--scene", "carrig", "--frames", "20", "--platform", "android"},
                             {{"events", ev}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "carrig");
}

TEST(PadMenus, TheFocusReachesTheEntryPagesLinksAndItsFreeDriveButton) {
    // The links down the left edge and the free-drive button are the entry page's own sprite
    // buttons (scene-event buttons among them): the first push lands on the social link, down
    // walks the links, A opens each; right along the bottom row and up reaches free drive.
    auto pad = [](int frame, const char* b) {
        return std::vector<nlohmann::json>{
            {{"frame", frame}, {"type", "pad"}, {"button", b}, {"action", "down"}},
            {{"frame", frame + 2}, {"type", "pad"}, {"button", b}, {"action", "up"}}};
    };
    auto script = [&](std::initializer_list<const char*> buttons) {
        nlohmann::json ev =
            nlohmann::json::array({{{"frame", 1}, {"type", "pad"}, {"connected", 1}}});
        int f = 10;
        for (const char* b : buttons) {
            for (auto& e : pad(f, b)) ev.push_back(e);
            f += 5;
        }
        return nlohmann::json{{"events", ev}};
    };
    auto r = testsupport::runGame({"--scene", "girissayfasieng", "--frames", "60"},
                                  script({"DpadDown", "A", "DpadDown", "A", "DpadDown", "A"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["urls"],
              nlohmann::json::array(
                  {"https://www.facebook.com/example",
                   "https://play.google.com/store/apps/details?id=com.example.truckgame",
                   "http://www.example.com/privacy-policy.html"}));

    r = testsupport::runGame(
        {"--scene", "girissayfasieng", "--frames", "60"},
        script({"DpadDown", "DpadRight", "DpadRight", "DpadRight", "DpadRight", "DpadUp", "A"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "carrig");
}
