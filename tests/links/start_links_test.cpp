// The start screen's link hub: where each click operation leads, the video SDK's calls, and the
// back key's quit dialog with its rectangles, font sizes and buttons.

#include <functional>

#include <gtest/gtest.h>

#include "LinksGame.h"
#include "ads/facegit.h"
#include "platform/core/Config.h"

using namespace linkstest;

namespace {

// Picks the recorded ad calls with one name out of a dump, in the order they were made, and
// returns an empty vector when there are none. The dump must contain "ads", because operator[] on
// a const json object cannot add a missing key.
std::vector<json> adCalls(const json& d, const std::string& call) {
    std::vector<json> out;
    for (auto& e : d["ads"])
        if (e["call"] == call) out.push_back(e);
    return out;
}

struct ClickCase {
    // Becomes the test's name suffix through the lambda at the end of the instantiation, so it has
    // to be unique in the list and made of characters GoogleTest accepts in names.
    const char* what;
    // A pointer to member lets one test body call a different handler for each case.
    void (facegit::*click)();
    std::vector<std::string> urls;  // opened, in order
};

class Click : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Click, OpensItsAddress) {
    Game g("start");
    g.run(1);
    (g.component<facegit>("Links")->*GetParam().click)();
    // The whole list is compared, so an extra address or a refused app link recorded here would
    // fail the case as well.
    EXPECT_EQ(strings(g.dump()["urls"]), GetParam().urls);
}

INSTANTIATE_TEST_SUITE_P(
    StartScreen, Click,
    ::testing::Values(
        // The app link is refused on a desktop, so the web page opens instead.
        ClickCase{"face", &facegit::ClickFace, {"https://www.facebook.com/example"}},
        ClickCase{"more",
                  &facegit::ClickMore,
                  {"https://play.google.com/store/apps/developer?id=Example+Developer"}},
        ClickCase{"policy", &facegit::ClickPolicy, {"http://www.example.com/privacy-policy.html"}},
        ClickCase{"rate",
                  &facegit::Clickrate,
                  {"https://play.google.com/store/apps/details?id=com.example.truckgame"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StartScreen, SettingsComeFromTheConfigFile) {
    // Both settings are in place before the game is built and stay until the two clicks are done.
    pf::Config::set("gamePackageId", "com.maker.truck");
    pf::Config::set("privacyPolicyUrl", "http://maker.example.com/policy");
    Game g("start");
    g.run(1);
    g.component<facegit>("Links")->Clickrate();
    g.component<facegit>("Links")->ClickPolicy();
    // Config is shared by the whole test process, so it is emptied before the next test. The
    // addresses were recorded during the clicks and are still in the dump.
    pf::Config::clear();
    EXPECT_EQ(
        strings(g.dump()["urls"]),
        (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.maker.truck",
                                  "http://maker.example.com/policy"}));
}

TEST(StartScreen, VideoSdkInitialisedAtStartAndStartLoadsTheMenu) {
    Game g("start");
    g.run(1);
    auto init = adCalls(g.dump(), "video.initialize");
    // ASSERT stops the test here when the count is wrong, since init[0] is read next.
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["args"]["gameId"], "0000000");
    g.component<facegit>("Links")->ClickvideoAds();
    const json d = g.dump();
    EXPECT_EQ(adCalls(d, "video.show").size(), 1u);
    // This has to be the last log line at the time of the dump, so the dump is taken before the
    // start click.
    EXPECT_EQ(d["log"].back(), "Application Closing");
    g.component<facegit>("Links")->ClickStart();
    g.run(1);
    EXPECT_EQ(g.sceneName(), "main_menu");
}

// The expected size is the width divided by 32 as a whole number: 800 gives 25, 1280 gives 40, and
// 1000 gives 31.25, hence 31.
struct FontCase {
    int width, height, fontSize;
};
class QuitDialogFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(QuitDialogFont, SizedFromTheScreenWidth) {
    Game g("start", GetParam().width, GetParam().height);
    g.run(1);
    const json skin = g.dump()["guiState"]["skin"];
    EXPECT_EQ(skin["button"]["fontSize"], GetParam().fontSize);
    EXPECT_EQ(skin["box"]["fontSize"], GetParam().fontSize);
}

INSTANTIATE_TEST_SUITE_P(StartScreen, QuitDialogFont,
                         ::testing::Values(FontCase{800, 480, 25}, FontCase{1280, 720, 40},
                                           FontCase{1000, 600, 31}));

TEST(StartScreen, BackKeyOpensTheQuitDialogNoClosesItYesQuits) {
    Game g("start");
    pf::Input::setMouseAsTouch(false);
    g.run(1);
    EXPECT_TRUE(g.dump()["gui"].empty());
    // Twice: the dialog stays open.
    for (int i = 0; i < 2; ++i) {
        // Press and release each get a frame, so the second round counts as a new press. A dialog
        // that toggled would be closed after two.
        pf::Input::keyEvent("Escape", true);
        g.run(1);
        pf::Input::keyEvent("Escape", false);
        g.run(1);
    }
    json d = g.dump();
    const auto boxes = gui(d, "box");
    ASSERT_EQ(boxes.size(), 4u);
    // Four boxes share one rectangle, and only the last drawn carries the question. At 1280x720
    // its left edge is 1280 / 3 = 426.67 and its top 720 / 4 = 180.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(boxes[i]["rect"][0].get<float>(), 426.67f, 0.01f);
        EXPECT_NEAR(boxes[i]["rect"][1].get<float>(), 180, 0.01f);
        EXPECT_NEAR(boxes[i]["rect"][2].get<float>(), 512, 0.01f);
        EXPECT_NEAR(boxes[i]["rect"][3].get<float>(), 400, 0.01f);
        EXPECT_EQ(boxes[i]["text"], i < 3 ? "" : "\nDo You Want To \n Quit Game ?");
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ(boxes[i]["backgroundColor"], (json{0, 0, 0, 1}));
    }
    const auto buttons = gui(d, "button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]["text"], "Yes");
    EXPECT_EQ(buttons[1]["text"], "No");
    const float ys[2] = {344, 462};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(buttons[i]["rect"][0].get<float>(), 498);
        EXPECT_FLOAT_EQ(buttons[i]["rect"][1].get<float>(), ys[i]);
        EXPECT_NEAR(buttons[i]["rect"][2].get<float>(), 360.56f, 0.01f);
        EXPECT_NEAR(buttons[i]["rect"][3].get<float>(), 91.14f, 0.01f);
        EXPECT_FALSE(buttons[i].contains("backgroundColor"));  // white
    }

    // GUI rectangles count y from the top and mouse positions from the bottom, hence 720 - guiY:
    // 507 becomes 213. The fixed x of 600 lies within both buttons, which span 498 to 858.56.
    auto clickAt = [&](float guiY) {
        const pf::Vec2 p{600, 720 - guiY};
        pf::Input::mouseButtonEvent(0, true, p);
        g.run(1);
        pf::Input::mouseButtonEvent(0, false, p);
        g.run(1);
    };
    // 45 is about half the button height of 91.14, so the click lands near the middle.
    clickAt(462 + 45);  // No
    g.run(1);           // the pass of the click still drew the dialog
    EXPECT_TRUE(gui(g.dump(), "box").empty());
    EXPECT_FALSE(g.e->quitRequested());
    // "No" closed the dialog, so it is opened again before "Yes" can be clicked.
    pf::Input::keyEvent("Escape", true);
    g.run(1);
    pf::Input::keyEvent("Escape", false);
    clickAt(344 + 45);  // Yes
    EXPECT_TRUE(g.e->quitRequested());
}

}  // namespace
