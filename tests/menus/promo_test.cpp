// Promotion page, truck tile, label scaling and the frame-rate display.

#include <gtest/gtest.h>

#include "MenuTest.h"
#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/ScreenLabel.h"

using namespace menutest;

namespace {
const char* kPromotedPage =
    "https://play.google.com/store/apps/details?id=com.example.promotedgame";
const char* kTruckPage = "https://play.google.com/store/apps/details?id=com.example.truckgame2";
}  // namespace

TEST(Promotion, PictureAndCloseButtonAt1280x720) {
    auto r = run("tanitim", 2);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(rectNear(sprite(r.dump, "TanitimResmi")["rect"], {71.11f, 50, 1137.78f, 600}));
    const auto close = gui(r.dump, "imageButton");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_TRUE(rectNear(close[0]["rect"], {1157.69f, 25, 106.67f, 106.67f}));
    // Its left edge lies 51.2 pixels left of the picture's right edge.
    EXPECT_NEAR(1280.0f - 71.11f - close[0]["rect"][0].get<float>(), 51.2f, 0.01f);
    EXPECT_EQ(testsupport::object(r.dump, "Elemanlar")["active"], false);
    EXPECT_EQ(testsupport::fields(r.dump, "Tanitim", "tanitim")["goster"], 1);
}

// A tap on the picture dismisses it and opens the store page only on a phone while "rtrtr42"
// (default 1) is 1; then the page's tile opens the truck game's page, also on a phone only.
TEST(Promotion, TapDependsOnTheKeyAndThePlatform) {
    struct Case {
        const char* platform;
        json rtrtr42;
        bool dismissed;
    };
    const Case cases[] = {{"android", nullptr, true},  {"iphone", 1, true},
                          {"android", 0, false},       {"android", 2, false},
                          {"desktop", nullptr, false}, {"editor-windows", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.rtrtr42.dump());
        auto data = c.rtrtr42.is_null() ? dataWith({}) : dataWith({{"rtrtr42", c.rtrtr42}});
        // Touch the middle (picture), lift, then touch the middle again (the tile, once shown).
        const json input = events({touch(2, "began", 640, 360), touch(3, "ended", 640, 360),
                                   touch(5, "began", 640, 360), touch(6, "ended", 640, 360)});
        auto r = run("tanitim", 8, input, {"--platform", c.platform, "--data-dir", data.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto f = testsupport::fields(r.dump, "Tanitim", "tanitim");
        EXPECT_EQ(f["goster"], c.dismissed ? 2 : 1);
        EXPECT_EQ(sprite(r.dump, "TanitimResmi")["enabled"], !c.dismissed);
        EXPECT_EQ(sprite(r.dump, "Dokun")["enabled"], !c.dismissed);
        EXPECT_EQ(testsupport::object(r.dump, "Elemanlar")["active"], c.dismissed);
        EXPECT_EQ(r.dump["urls"],
                  c.dismissed ? json::array({kPromotedPage, kTruckPage}) : json::array());
        // Dismissed, the close button is no longer drawn.
        EXPECT_EQ(gui(r.dump, "imageButton").size(), c.dismissed ? 0u : 1u);
    }
}

// The close button works on every platform and whatever "rtrtr42" holds; it leaves the tap area
// enabled and opens no link.
TEST(Promotion, CloseButtonDismissesWithoutALink) {
    const GuiRect close{1157.69f, 25, 106.67f, 106.67f};
    auto [x, y] = centreOnScreen(close);
    struct Case {
        const char* platform;
        json input;
    };
    const Case cases[] = {
        {"desktop", script({click(2, close)})},
        {"android", events({touch(2, "began", x, y), touch(3, "ended", x, y)})},
    };
    for (const Case& c : cases) {
        auto data = dataWith({{"rtrtr42", 0}});
        auto r =
            run("tanitim", 6, c.input, {"--platform", c.platform, "--data-dir", data.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(testsupport::fields(r.dump, "Tanitim", "tanitim")["goster"], 2) << c.platform;
        EXPECT_EQ(sprite(r.dump, "TanitimResmi")["enabled"], false) << c.platform;
        EXPECT_EQ(sprite(r.dump, "Dokun")["enabled"], true) << c.platform;
        EXPECT_EQ(testsupport::object(r.dump, "Elemanlar")["active"], true) << c.platform;
        EXPECT_EQ(r.dump["urls"], json::array()) << c.platform;
    }
}

// The truck tile answers a touch that begins on it, on a phone only; a desktop's mouse (also
// reported as touch 0 there) does nothing.
TEST(Promotion, TruckTileOnAPhoneOnly) {
    struct Case {
        const char* platform;
        json input;
        json urls;
    };
    const Case cases[] = {
        {"android", events({touch(1, "began", 650, 50)}), json::array({kTruckPage})},
        {"iphone", events({touch(1, "moved", 650, 50)}), json::array()},
        {"desktop", events({mouse(1, "down", 650, 50), mouse(2, "up", 650, 50)}), json::array()},
        {"desktop", events({touch(1, "began", 650, 50)}), json::array()},
    };
    for (const Case& c : cases) {
        auto r = run("pages", 4, c.input, {"--platform", c.platform}, true);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.dump["urls"], c.urls) << c.platform << " " << c.input.dump();
    }
}

TEST(LabelScaling, FontFollowsTheWidthAndResultLabelIsPinned) {
    struct Case {
        int w, h, font;
    };
    for (const Case c : {Case{1280, 720, 35}, Case{800, 480, 22}, Case{480, 320, 13}}) {
        auto r = run("labels", 2, nullptr,
                     {"--size", std::to_string(c.w) + "x" + std::to_string(c.h)}, true);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(label(r.dump, "ResultLabel")["fontSize"], c.font) << c.w;
        EXPECT_EQ(label(r.dump, "Title")["fontSize"], c.font) << c.w;
        // Pinned at (W / 1.95, H / 1.4) pixels, whatever the size: 656.41 of 1280 and 514.29 of
        // 720 at 1280 x 720, stored as fractions of the screen.
        const json p = testsupport::object(r.dump, "ResultLabel")["position"];
        EXPECT_FLOAT_EQ(p[0].get<float>(), 0.5128205f) << c.w;
        EXPECT_FLOAT_EQ(p[1].get<float>(), 0.7142857f) << c.h;
        EXPECT_FLOAT_EQ(p[2].get<float>(), 1.0f);
        EXPECT_EQ(testsupport::object(r.dump, "Title")["position"],
                  json::array({0.2f, 0.3f, 0.0f}));
    }
}

TEST(FrameRate, ReadingsAreTheMeanRateOfEachInterval) {
    struct Case {
        int frames;
        const char* dt;
        const char* shown;
    };
    const Case cases[] = {{20, "0.0166666675", "fps"},  // no reading before 0.5 s
                          {40, "0.0166666675", "60.00"},
                          {30, "0.02", "50.00"},
                          {60, "0.04", "25.00"}};
    for (const Case& c : cases) {
        auto r = run("fps", c.frames, nullptr, {"--dt", c.dt}, true);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(label(r.dump, "Fps")["text"], c.shown) << c.frames << " x " << c.dt;
    }
    auto missing = run("fps_nolabel", 2, nullptr, {}, true);
    ASSERT_EQ(missing.status, 0) << missing.err;
    const json comps = testsupport::object(missing.dump, "Fps")["components"];
    EXPECT_EQ(comps[0]["enabled"], false);
    bool logged = false;
    for (auto& l : missing.dump["log"])
        logged |= l.get<std::string>().find("k_fps_goster") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A paused game (time scale 0) reads 0.00: the rate is the time scale over the frame time.
TEST(FrameRate, PausedGameReadsZero) {
    registerGameComponents();
    pf::Log::setEcho(false);
    pf::EngineOptions o;
    o.scenesDir = testsupport::fixtures("menus");
    pf::Engine engine(o);
    engine.loadManifest();
    engine.loadSceneNow("fps");
    pf::Time::setTimeScale(0);
    for (int i = 0; i < 40; ++i) engine.frame(1.0f / 60.0f);
    pf::Time::setTimeScale(1);
    auto* label = engine.scene()->find("Fps")->getComponent<pf::ScreenLabel>();
    EXPECT_EQ(label->text, "0.00");
}
