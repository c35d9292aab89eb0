// The immediate-mode GUI driven headless: clicks from scripted presses and releases, text fields,
// the transform, the skin's font sizes and the dump.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTest.h"
#include "ads/YesNoDialog.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"

using pf::Input;
using pf::Platform;
using pf::Rect;
using pf::Vec2;
using namespace uitest;

namespace {

// Presses at `press` and releases at `release` (GUI coordinates), with the mouse or finger 3.
void press(Vec2 gui, bool touch) {
    if (touch)
        Input::touchEvent(3, pf::TouchPhase::Began, screenOf(gui));
    else
        Input::mouseButtonEvent(0, true, screenOf(gui));
}
void release(Vec2 gui, bool touch) {
    if (touch)
        Input::touchEvent(3, pf::TouchPhase::Ended, screenOf(gui));
    else
        Input::mouseButtonEvent(0, false, screenOf(gui));
}

TEST(GuiButton, ClickNeedsThePressAndTheReleaseOnTheButton) {
    const Rect r{100, 200, 300, 80};  // centre (250, 240)
    const Vec2 centre{250, 240}, outside{50, 50}, edge{399, 279};
    struct Case {
        const char* what;
        Platform platform;
        bool touch;
        Vec2 at, to;
        bool sameFrame;
        int clicks;
    };
    const Case cases[] = {
        {"press and release at the centre", Platform::Desktop, false, centre, centre, false, 1},
        {"both in one frame", Platform::Desktop, false, centre, centre, true, 1},
        {"press began outside", Platform::Desktop, false, outside, centre, false, 0},
        {"released outside", Platform::Desktop, false, centre, outside, false, 0},
        {"inside the far corner", Platform::Desktop, false, edge, edge, false, 1},
        {"right edge is outside", Platform::Desktop, false, {400, 240}, {400, 240}, false, 0},
        {"touch on a phone", Platform::Android, true, centre, centre, false, 1},
        {"mouse on a phone does nothing", Platform::IPhone, false, centre, centre, false, 0},
        {"touch on a desktop", Platform::Desktop, true, centre, centre, false, 1},
    };
    for (const Case& c : cases) {
        auto e = makeEngine("empty", c.platform);
        std::vector<long long> clickFrames;
        addGui(*e, [&] {
            if (pf::Gui::button(r, "OK")) clickFrames.push_back(pf::Time::frameCount());
        });
        e->frame(kDt);
        press(c.at, c.touch);
        if (!c.sameFrame) {
            e->frame(kDt);
            EXPECT_TRUE(clickFrames.empty()) << c.what << ": clicked on the press";
        }
        release(c.to, c.touch);
        e->frame(kDt);
        const long long releaseFrame = pf::Time::frameCount();
        e->frame(kDt);
        ASSERT_EQ(static_cast<int>(clickFrames.size()), c.clicks) << c.what;
        if (c.clicks) {
            EXPECT_EQ(clickFrames[0], releaseFrame) << c.what << ": not on the release's pass";
        }
    }
}

TEST(GuiButton, TwoButtonsInOnePassEachReportOnlyTheirOwnClick) {
    auto e = makeEngine("empty");
    const Rect yes{100, 100, 200, 60}, no{100, 200, 200, 60};
    int yesClicks = 0, noClicks = 0;
    addGui(*e, [&] {
        if (pf::Gui::button(yes, "YES")) ++yesClicks;
        if (pf::Gui::button(no, "NO")) ++noClicks;
    });
    e->frame(kDt);
    press({200, 230}, false);
    release({200, 230}, false);
    e->frame(kDt);
    EXPECT_EQ(yesClicks, 0);
    EXPECT_EQ(noClicks, 1);
    // Pressed on one and released on the other: neither.
    press({200, 130}, false);
    e->frame(kDt);
    release({200, 230}, false);
    e->frame(kDt);
    EXPECT_EQ(yesClicks, 0);
    EXPECT_EQ(noClicks, 1);
    press({200, 130}, false);
    release({200, 130}, false);
    e->frame(kDt);
    EXPECT_EQ(yesClicks, 1);
    EXPECT_EQ(noClicks, 1);
    // The dump records both controls of the last pass with their results.
    const auto gui = e->dump()["gui"];
    ASSERT_EQ(gui.size(), 2u);
    EXPECT_EQ(gui[0]["kind"], "button");
    EXPECT_EQ(gui[0]["text"], "YES");
    EXPECT_EQ(gui[0]["rect"], nlohmann::json::array({100, 100, 200, 60}));
    EXPECT_EQ(gui[0]["fontSize"], 40);
    EXPECT_EQ(gui[0]["result"], true);
    EXPECT_EQ(gui[1]["result"], false);
}

TEST(GuiButton, RotatedButtonsAreHitWhereTheyAreDrawn) {
    auto e = makeEngine("empty");
    // A 100 x 20 button turned 90 degrees clockwise about its left end (100, 100): on screen it
    // covers x 80..100, y 100..200.
    int clicks = 0;
    pf::GuiMatrix during, after;
    addGui(*e, [&] {
        const pf::GuiMatrix keep = pf::Gui::matrix();
        pf::Gui::rotateAroundPivot(90, {100, 100});
        during = pf::Gui::matrix();
        if (pf::Gui::button({100, 90, 100, 20}, "")) ++clicks;
        pf::Gui::setMatrix(keep);
        after = pf::Gui::matrix();
    });
    for (Vec2 p : {Vec2{150, 100}, Vec2{90, 150}}) {
        press(p, false);
        release(p, false);
        e->frame(kDt);
    }
    EXPECT_EQ(clicks, 1);  // only the turned place
    EXPECT_NEAR(during.apply({200, 100}).x, 100, 1e-4);
    EXPECT_NEAR(during.apply({200, 100}).y, 200, 1e-4);
    EXPECT_TRUE(after.isIdentity());
    EXPECT_NEAR(e->dump()["gui"][0]["rotation"].get<float>(), 90, 1e-3);
}

TEST(GuiTextField, TypingBackspaceAndFocus) {
    auto e = makeEngine("empty");
    std::string login = "Baba";
    std::string other = "x";
    addGui(*e, [&] {
        pf::Gui::setNextControlName("user");
        login = pf::Gui::textField({100, 100, 300, 60}, login);
        other = pf::Gui::textField({100, 300, 300, 60}, other, 3);
    });
    // Typing without focus changes nothing.
    Input::textEvent("zz");
    e->frame(kDt);
    EXPECT_EQ(login, "Baba");
    // A click on the field gives it the focus; typing goes to its end.
    press({150, 130}, false);
    release({150, 130}, false);
    e->frame(kDt);
    EXPECT_EQ(pf::Gui::focusedControlName(), "user");
    Input::textEvent(" Yorgun");
    e->frame(kDt);
    EXPECT_EQ(login, "Baba Yorgun");
    // Backspace removes whole characters, also a two-byte one; key order within the frame counts.
    Input::keyEvent("Backspace", true);
    Input::keyEvent("Backspace", false);
    Input::textEvent("ş");
    Input::keyEvent("Backspace", true);
    Input::keyEvent("Backspace", true, true);  // auto-repeat while held
    Input::keyEvent("Backspace", false);
    e->frame(kDt);
    EXPECT_EQ(login, "Baba Yorg");
    // The component may change the text between passes; the field shows what it is given.
    login = "ab";
    Input::keyEvent("Left", true);
    Input::keyEvent("Left", false);
    Input::textEvent("X");
    e->frame(kDt);
    EXPECT_EQ(login, "aXb");
    // A press elsewhere takes the focus away.
    press({700, 600}, false);
    release({700, 600}, false);
    Input::textEvent("!");
    e->frame(kDt);
    EXPECT_EQ(pf::Gui::focusedControlName(), "");
    Input::textEvent("!");
    e->frame(kDt);
    EXPECT_EQ(login, "aXb");
    // The second field cuts typing at its limit of 3 units (a character outside the basic
    // plane is 2).
    press({150, 330}, false);
    release({150, 330}, false);
    e->frame(kDt);
    Input::textEvent(
        "\xF0\x9F\x9A\x9A"
        "y");
    e->frame(kDt);
    EXPECT_EQ(other, "x\xF0\x9F\x9A\x9A");
    const auto gui = e->dump()["gui"];
    EXPECT_EQ(gui[0]["name"], "user");
    EXPECT_EQ(gui[0]["focused"], false);
    EXPECT_EQ(gui[1]["result"], "x\xF0\x9F\x9A\x9A");
    EXPECT_EQ(gui[1]["focused"], true);
}

TEST(GuiTextField, LengthsCountSixteenBitUnits) {
    struct Case {
        const char* text;
        size_t units;
    };
    for (Case c :
         {Case{"", 0}, Case{"Baba Yorgun", 11}, Case{"ğüşİ", 4}, Case{"\xF0\x9F\x9A\x9A", 2},
          Case{"a\xF0\x9F\x9A\x9A"
               "b",
               4},
          Case{"\xFF\xC3", 2}})  // stray bytes count one each
        EXPECT_EQ(pf::utf8::utf16Length(c.text), c.units) << c.text;
    EXPECT_EQ(pf::utf8::truncateUtf16("a\xF0\x9F\x9A\x9A"
                                      "b",
                                      2),
              "a");
    EXPECT_EQ(pf::utf8::truncateUtf16("ğüşİ", 3), "ğüş");
}

TEST(GuiSkin, DefaultFontSizeFollowsTheScreenWidth) {
    struct Case {
        int width, size;
    };
    for (Case c : {Case{1280, 40}, Case{800, 25}, Case{1600, 50}, Case{1000, 31}, Case{480, 15}}) {
        auto e = makeEngine("empty", Platform::Desktop, c.width, 720);
        const pf::GuiSkin& s = pf::Gui::skin();
        EXPECT_EQ(pf::Gui::defaultFontSize(), c.size) << c.width;
        for (const pf::GuiStyle* st : {&s.label, &s.button, &s.box, &s.textField})
            EXPECT_EQ(st->fontSize, c.size) << c.width;
        e->frame(kDt);
        EXPECT_EQ(e->dump()["guiState"]["skin"]["button"]["fontSize"], c.size);
    }
}

TEST(GuiSkin, SizesAskedForAreBakedForTheNextPass) {
    auto e = makeEngine("empty");
    addGui(*e, [&] {
        pf::GuiStyle st = pf::Gui::skin().label;
        for (int size : {12, 33, 80}) {
            st.fontSize = size;
            st.bold = size == 33;
            pf::Gui::label({0, 0, 400, 100}, "Ağ", st);
        }
    });
    e->frame(kDt);
    const uint64_t before = pf::Gui::fontAtlasGeneration();
    e->frame(kDt);
    EXPECT_GT(pf::Gui::fontAtlasGeneration(), before);
    EXPECT_THAT(
        pf::Gui::bakedFonts(),
        ::testing::IsSupersetOf({std::pair{12, false}, std::pair{33, true}, std::pair{80, false}}));
    const uint64_t baked = pf::Gui::fontAtlasGeneration();
    e->frame(kDt);
    EXPECT_EQ(pf::Gui::fontAtlasGeneration(), baked);  // nothing new: no rebuild
    EXPECT_GT(pf::Gui::drawnVertexCount(), 0);
}

}  // namespace

namespace {

TEST(GuiDialog, FourBoxesAndTheButtonPlaceOfTheConventions) {
    auto e = makeEngine("empty");
    addGui(*e, [] { yesno::dialogBox({454.49f, 196.36f, 426.67f, 313.04f}, "\nEXIT ?", 300); });
    e->frame(kDt);
    const auto gui = e->dump()["gui"];
    ASSERT_EQ(gui.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gui[i]["kind"], "box");
        EXPECT_EQ(gui[i]["text"], i == 3 ? "\nEXIT ?" : "");
    }
    // 1280 x 720: buttons 360.56 x 91.14 at x 498.
    EXPECT_FLOAT_EQ(yesno::dialogButtonX(), 498);
    EXPECT_NEAR(yesno::dialogButtonSize().x, 360.563f, 1e-3);
    EXPECT_NEAR(yesno::dialogButtonSize().y, 91.139f, 1e-3);
}

}  // namespace

namespace {

// Brightness (0..255, red channel) of the pixel at a GUI point of the last pass's picture.
int brightness(const std::vector<uint8_t>& px, int x, int y) {
    return px[(static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4];
}

// TRUCKGAME_SNAPSHOT_DIR=DIR also writes the picture to DIR/gui_look.png for a look.
TEST(GuiLook, BoxesAreSeeThroughAndTextIsDrawn) {
    auto e = makeEngine("sprites");
    int layers = 1;
    addGui(*e, [&] {
        pf::Gui::color() = {1, 1, 1, 1};
        for (int i = 0; i < layers; ++i) pf::Gui::box({100, 100, 400, 300}, "");
        pf::Gui::button({600, 100, 360, 90}, "YES");
        pf::GuiStyle big = pf::Gui::skin().label;
        big.fontSize = 80;
        pf::Gui::label({600, 300, 600, 120}, "KAYDET ğüşİ", big);
    });
    const pf::Color white{1, 1, 1, 1};
    e->frame(kDt);
    e->frame(kDt);  // the label's size is baked by now
    const auto one = pf::Gui::rasterize(1280, 720, white);
    layers = 4;
    e->frame(kDt);
    const auto four = pf::Gui::rasterize(1280, 720, white);
    if (const char* dir = std::getenv("TRUCKGAME_SNAPSHOT_DIR"))
        pf::Gui::writeSnapshot(std::string(dir) + "/gui_look.png", {0.3f, 0.5f, 0.7f, 1});
    const int b1 = brightness(one, 300, 250), b4 = brightness(four, 300, 250);
    EXPECT_LT(b1, 255);  // one box lets the white through, dimmed
    EXPECT_GT(b1, 60);
    EXPECT_LT(b4, b1 - 40);  // four come out clearly darker
    // The button's text: some of its pixels are much brighter than the button's own fill.
    int brightest = 0;
    for (int y = 100; y < 190; ++y)
        for (int x = 700; x < 860; ++x) brightest = std::max(brightest, brightness(four, x, y));
    EXPECT_GT(brightest, 200);
}

}  // namespace

namespace {

TEST(GuiButton, APressHeldOverASceneChangeClicksNothingInTheNewScene) {
    auto e = makeEngine("empty");
    int clicks = 0;
    auto draw = [&] {
        if (pf::Gui::button({100, 100, 200, 60}, "GO")) ++clicks;
    };
    addGui(*e, draw);
    press({150, 130}, false);
    e->frame(kDt);
    e->loadSceneNow("empty");
    addGui(*e, draw);  // the same button at the same place
    release({150, 130}, false);
    e->frame(kDt);
    EXPECT_EQ(clicks, 0);
    press({150, 130}, false);
    release({150, 130}, false);
    e->frame(kDt);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
