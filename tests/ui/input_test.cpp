// The input model: touch phases across frames, the mouse, keys, the keyboard axes, the mouse as
// touch 0 on a desktop, and a component that follows the phone/desktop split of the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenSprite.h"

using pf::Input;
using pf::Platform;
using pf::TouchPhase;
using namespace uitest;

namespace {

struct InputFixture : ::testing::Test {
    void SetUp() override { fresh(Platform::Desktop); }
    void TearDown() override {
        Input::setMouseAsTouch(true);
        fresh(Platform::Desktop);
    }
    static void fresh(Platform p) {
        Input::setPlatform(p);
        Input::setMouseAsTouch(true);
        Input::reset();
    }
    static std::vector<std::pair<int, TouchPhase>> touches() {
        std::vector<std::pair<int, TouchPhase>> out;
        for (const auto& t : Input::touches()) out.push_back({t.fingerId, t.phase});
        return out;
    }
};

using TouchList = std::vector<std::pair<int, TouchPhase>>;

TEST_F(InputFixture, TouchPhasesAcrossFramesInPlatformOrder) {
    fresh(Platform::Android);
    // Frame 0: finger 4 then finger 1 begin (reported in that order, not sorted by id).
    Input::touchEvent(4, TouchPhase::Began, {10, 10});
    Input::touchEvent(1, TouchPhase::Began, {20, 20});
    Input::beginFrame(kDt);
    EXPECT_EQ(touches(), (TouchList{{4, TouchPhase::Began}, {1, TouchPhase::Began}}));
    // Frame 1: no events: both stationary.
    Input::beginFrame(kDt);
    EXPECT_EQ(touches(), (TouchList{{4, TouchPhase::Stationary}, {1, TouchPhase::Stationary}}));
    // Frame 2: finger 1 moves, finger 4 is canceled.
    Input::touchEvent(1, TouchPhase::Moved, {25, 30});
    Input::touchEvent(4, TouchPhase::Canceled, {10, 10});
    Input::beginFrame(kDt);
    EXPECT_EQ(touches(), (TouchList{{4, TouchPhase::Canceled}, {1, TouchPhase::Moved}}));
    EXPECT_EQ(Input::touch(1).deltaPosition, pf::Vec2(5, 10));
    // Frame 3: finger 4 is gone; finger 1 ends.
    Input::touchEvent(1, TouchPhase::Ended, {25, 30});
    Input::beginFrame(kDt);
    EXPECT_EQ(touches(), (TouchList{{1, TouchPhase::Ended}}));
    Input::beginFrame(kDt);
    EXPECT_TRUE(touches().empty());
    // A touch that begins and ends within one frame is seen once, as began, then as ended.
    Input::touchEvent(7, TouchPhase::Began, {1, 1});
    Input::touchEvent(7, TouchPhase::Ended, {1, 1});
    Input::beginFrame(kDt);
    EXPECT_EQ(touches(), (TouchList{{7, TouchPhase::Ended}}));
}

TEST_F(InputFixture, MouseButtonsHeldPressedReleasedAndAxes) {
    Input::mouseMoveEvent({100, 100});
    Input::beginFrame(kDt);
    Input::mouseButtonEvent(1, true, {110, 90});
    Input::beginFrame(kDt);
    EXPECT_TRUE(Input::mouseButton(1));
    EXPECT_TRUE(Input::mouseButtonDown(1));
    EXPECT_FALSE(Input::mouseButtonUp(1));
    EXPECT_FALSE(Input::mouseButton(0));
    EXPECT_EQ(Input::mouseDelta(), pf::Vec2(10, -10));
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), -1.0f);
    Input::beginFrame(kDt);
    EXPECT_TRUE(Input::mouseButton(1));
    EXPECT_FALSE(Input::mouseButtonDown(1));
    EXPECT_EQ(Input::mouseDelta(), pf::Vec2(0, 0));
    EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
    Input::mouseButtonEvent(1, false, {110, 90});
    Input::beginFrame(kDt);
    EXPECT_FALSE(Input::mouseButton(1));
    EXPECT_TRUE(Input::mouseButtonUp(1));
    // A click within one frame is both pressed and released in that frame.
    Input::mouseButtonEvent(0, true, {5, 5});
    Input::mouseButtonEvent(0, false, {5, 5});
    Input::beginFrame(kDt);
    EXPECT_TRUE(Input::mouseButtonDown(0));
    EXPECT_TRUE(Input::mouseButtonUp(0));
    EXPECT_FALSE(Input::mouseButton(0));
}

TEST_F(InputFixture, KeysAndTheBackKey) {
    Input::keyEvent("W", true);
    Input::beginFrame(kDt);
    EXPECT_TRUE(Input::key("W"));
    EXPECT_TRUE(Input::keyDown("W"));
    Input::keyEvent("W", true);  // a second down while held is not a new press
    Input::beginFrame(kDt);
    EXPECT_TRUE(Input::key("W"));
    EXPECT_FALSE(Input::keyDown("W"));
    Input::keyEvent("W", false);
    Input::beginFrame(kDt);
    EXPECT_FALSE(Input::key("W"));
    EXPECT_TRUE(Input::keyUp("W"));
    // Escape on a desktop keyboard and the system back button both count as the back key.
    for (const char* k : {"Escape", "Back"}) {
        Input::keyEvent(k, true);
        Input::beginFrame(kDt);
        EXPECT_TRUE(Input::backKeyDown()) << k;
        Input::keyEvent(k, false);
        Input::beginFrame(kDt);
        EXPECT_FALSE(Input::backKeyDown()) << k;
    }
}

TEST_F(InputFixture, AxesRampTowardTheKeysAndBack) {
    // 3 units a second both ways: a third of a second from 0 to full.
    struct Step {
        const char* down;  // key pressed before this run of frames, or nullptr
        const char* up;    // key released before it
        int frames;
        float vertical, horizontal;
    };
    const Step steps[] = {
        {"W", nullptr, 10, 0.5f, 0},      // half way after 10 frames of 1/60 s
        {nullptr, nullptr, 10, 1.0f, 0},  // full, and held there
        {"Left", nullptr, 20, 1.0f, -1.0f},
        {nullptr, "W", 10, 0.5f, -1.0f},      // back toward 0 at the same rate
        {"Down", nullptr, 1, -0.05f, -1.0f},  // reversing snaps through 0 first
        {nullptr, "Down", 30, 0.0f, -1.0f},   // never overshoots 0
    };
    for (const Step& s : steps) {
        if (s.down) Input::keyEvent(s.down, true);
        if (s.up) Input::keyEvent(s.up, false);
        for (int i = 0; i < s.frames; ++i) Input::beginFrame(kDt);
        EXPECT_NEAR(Input::axis("Vertical"), s.vertical, 1e-4)
            << (s.down ? s.down : "") << (s.up ? s.up : "");
        EXPECT_NEAR(Input::axis("Horizontal"), s.horizontal, 1e-4);
    }
}

TEST_F(InputFixture, MouseIsTouchZeroOnDesktopOnly) {
    struct Case {
        Platform platform;
        bool mouseAsTouch;
        bool expectTouch;
    };
    for (Case c : {Case{Platform::Desktop, true, true}, Case{Platform::EditorWindows, true, true},
                   Case{Platform::Desktop, false, false}, Case{Platform::Android, true, false},
                   Case{Platform::IPhone, true, false}}) {
        fresh(c.platform);
        Input::setMouseAsTouch(c.mouseAsTouch);
        Input::mouseButtonEvent(0, true, {40, 50});
        Input::beginFrame(kDt);
        Input::mouseMoveEvent({45, 55});
        Input::beginFrame(kDt);
        const TouchList moved = touches();
        Input::mouseButtonEvent(0, false, {45, 55});
        Input::beginFrame(kDt);
        const TouchList ended = touches();
        const std::string what = std::string(Input::platformName(c.platform)) +
                                 (c.mouseAsTouch ? "" : " no-mouse-touch");
        if (c.expectTouch) {
            EXPECT_EQ(moved, (TouchList{{0, TouchPhase::Moved}})) << what;
            EXPECT_EQ(ended, (TouchList{{0, TouchPhase::Ended}})) << what;
            EXPECT_EQ(Input::touch(0).position, pf::Vec2(45, 55));
        } else {
            EXPECT_TRUE(moved.empty()) << what;
            EXPECT_TRUE(ended.empty()) << what;
        }
        // The UI layers see the mouse once, not again as a touch.
        Input::mouseButtonEvent(0, true, {1, 2});
        Input::beginFrame(kDt);
        const auto& ui = Input::uiPointerSamples();
        if (Input::isPhone()) {
            EXPECT_TRUE(ui.empty()) << what;
        } else {
            ASSERT_EQ(ui.size(), 1u) << what;
            EXPECT_EQ(ui[0].pointerId, pf::PointerSample::kMouse);
        }
    }
}

// A tap control as the game writes them: on a phone, touches in phase began on the sprite;
// elsewhere mouse button 0 pressed in this frame with the mouse on the sprite.
class TapCounter : public pf::Component {
  public:
    int taps = 0;
    void update() override {
        auto* sprite = getComponent<pf::ScreenSprite>();
        if (Input::isPhone()) {
            for (const auto& t : Input::touches())
                if (t.phase == TouchPhase::Began && sprite->hitTest(t.position)) ++taps;
        } else if (Input::mouseButtonDown(0) && sprite->hitTest(Input::mousePosition())) {
            ++taps;
        }
    }
};

TEST(PlatformSplit, TapControlReadsTouchesOnPhonesAndTheMouseElsewhere) {
    struct Case {
        Platform platform;
        bool touch;  // feed a touch (else a mouse click) on the sprite
        int taps;
    };
    for (Case c : {Case{Platform::Android, true, 1}, Case{Platform::IPhone, true, 1},
                   Case{Platform::Android, false, 0}, Case{Platform::Desktop, false, 1},
                   Case{Platform::Desktop, true, 0}, Case{Platform::EditorWindows, false, 1}}) {
        auto e = makeEngine("empty", c.platform);
        pf::Object* o = e->scene()->createObject("Button");
        o->setLocalPosition({0.5f, 0.5f, 0});
        o->addComponent<pf::ScreenSprite>()->rect = {-20, -20, 40, 40};
        auto* counter = o->addComponent<TapCounter>();
        if (c.touch) {
            Input::touchEvent(2, TouchPhase::Began, {640, 360});
        } else {
            Input::mouseButtonEvent(0, true, {640, 360});
        }
        e->frame(kDt);
        // Held over later frames: no further taps.
        e->frame(kDt);
        EXPECT_EQ(counter->taps, c.taps)
            << Input::platformName(c.platform) << (c.touch ? " touch" : " mouse");
    }
}

}  // namespace
