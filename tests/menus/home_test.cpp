// Home page and exit dialogs: the language forced to English, the rectangles at 1280x720, the
// icon's pulse and the back key that only Android looks at.

#include <gtest/gtest.h>

#include "MenuTest.h"

using namespace menutest;

TEST(HomePage, StartsInEnglishWithItsButtonsAt1280x720) {
    // The page's texts are English, but a Turkish player's stored choice is kept.
    auto data = dataWith({{"dil", "tr"}});
    auto r = run("anasayfa", 2, nullptr, {"--data-dir", data.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(setting(r.dump, "dil"), "tr");
    const auto f = testsupport::fields(r.dump, "AnaSayfa", "z_anasayfa");
    EXPECT_EQ(f["hangidil"], "tr");
    EXPECT_EQ(gui(r.dump, "button").at(0)["text"], "PLAY");
    EXPECT_EQ(f["kararver"], false);

    const auto buttons = gui(r.dump, "button");
    ASSERT_EQ(buttons.size(), 4u);
    struct Row {
        const char* text;
        float y;
    };
    // Drawing order; on screen from the top: play, promoted game, more, exit.
    const Row rows[] = {
        {"PLAY", 144}, {"OTHER GAME", 276.92f}, {"EXIT", 533.33f}, {"MORE", 406.78f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i]["text"], rows[i].text);
        EXPECT_TRUE(rectNear(buttons[i]["rect"], {800, rows[i].y, 378.95f, 90})) << rows[i].text;
        EXPECT_EQ(buttons[i]["fontSize"], 40);
    }
    // k_cikis's icon and social button are drawn whether or not its confirmation is open.
    const auto images = gui(r.dump, "imageButton");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_TRUE(rectNear(images[0]["rect"], {10, 10, 256.6f, 256.6f}, 0.001f));  // after 2 steps
    EXPECT_TRUE(rectNear(images[1]["rect"], {0.5f, 464.52f, 284.44f, 284.44f}));
    EXPECT_TRUE(gui(r.dump, "box").empty());
}

TEST(HomePage, ExitDialogReplacesTheButtons) {
    auto r = run("home_dialog", 2, nullptr, {}, true);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto boxes = gui(r.dump, "box");
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(rectNear(boxes[i]["rect"], {426.67f, 180, 512, 400}));
        EXPECT_EQ(boxes[i]["text"], i < 3 ? "" : "\nDo you want to try our\n other game ?");
        EXPECT_EQ(boxes[i]["fontSize"], 40);
    }
    const auto buttons = gui(r.dump, "button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]["text"], "Yes");
    EXPECT_TRUE(rectNear(buttons[0]["rect"], {498, 344, 360.56f, 91.14f}));
    EXPECT_EQ(buttons[1]["text"], "No");
    EXPECT_TRUE(rectNear(buttons[1]["rect"], {498, 462, 360.56f, 91.14f}));
}

TEST(ExitConfirmation, RectanglesAndLanguageAt1280x720) {
    // A Turkish player keeps the stored choice and sees the Turkish question; with no stored
    // language the confirmation is English.
    auto english = run("exit_confirmation", 2, nullptr, {}, true);
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(gui(english.dump, "box").at(3)["text"], "\nARE YOU SURE YOU WANT TO\n EXIT GAME ?");
    EXPECT_EQ(gui(english.dump, "button").at(0)["text"], "YES");
    auto data = dataWith({{"dil", "tr"}});
    auto r = run("exit_confirmation", 2, nullptr, {"--data-dir", data.string()}, true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(setting(r.dump, "dil"), "tr");
    const auto boxes = gui(r.dump, "box");
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(rectNear(boxes[i]["rect"], {462.22f, 196.36f, 426.67f, 313.04f}));
        EXPECT_EQ(boxes[i]["text"], i < 3 ? "" : "\nOYUNDAN CIKMAK\nISTIYOR MUSUNUZ ?");
    }
    const auto buttons = gui(r.dump, "button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]["text"], "EVET");
    EXPECT_TRUE(rectNear(buttons[0]["rect"], {498, 300, 360.56f, 91.14f}));
    EXPECT_EQ(buttons[1]["text"], "HAYIR");
    EXPECT_TRUE(rectNear(buttons[1]["rect"], {498, 402, 360.56f, 91.14f}));
    for (auto& b : buttons) EXPECT_EQ(b["fontSize"], 40);
    const auto images = gui(r.dump, "imageButton");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_TRUE(rectNear(images[1]["rect"], {0.5f, 464.52f, 284.44f, 284.44f}));
}

// One cycle is 82 frames: 40 growing by 0.3, one turning, 40 shrinking, one turning; at 1280
// pixels wide the icon starts at 1280 / 5 = 256.
TEST(ExitConfirmation, IconPulsesOver82Frames) {
    struct Expect {
        int frames;
        int say;
        bool durum;
        float side;  // 256 + 0.3 per step taken
    };
    const Expect table[] = {{1, 1, true, 256.3f},    {40, 40, true, 268.0f},
                            {41, 40, false, 268.0f}, {42, 39, false, 267.7f},
                            {81, 0, false, 256.0f},  {82, 0, true, 256.0f},
                            {83, 1, true, 256.3f},   {123, 40, false, 268.0f},
                            {164, 0, true, 256.0f},  {165, 1, true, 256.3f}};
    for (const Expect& e : table) {
        auto r = run("anasayfa", e.frames);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto f = testsupport::fields(r.dump, "Cikis", "k_cikis");
        EXPECT_EQ(f["say"], e.say) << e.frames;
        EXPECT_EQ(f["durum"], e.durum) << e.frames;
        // Single-precision sums drift by well under a thousandth over a cycle; a step is 0.3.
        EXPECT_NEAR(f["genislik"].get<float>(), e.side, 0.01f) << e.frames;
    }
    auto peak = run("anasayfa", 40);
    const float top = testsupport::fields(peak.dump, "Cikis", "k_cikis")["genislik"];
    EXPECT_NEAR(top, 268.0f, 0.01f);
    EXPECT_NE(top, 268.0f);  // twelve pixels larger, but not exactly: float steps
}

TEST(ExitConfirmation, BackKeyOpensItOnAndroidAndEscapeOnADesktop) {
    struct Case {
        const char* platform;
        const char* key;
        bool open;
    };
    const Case cases[] = {{"android", "Back", true},          {"android", "Escape", true},
                          {"iphone", "Back", false},          {"desktop", "Escape", true},
                          {"editor-windows", "Escape", true}, {"desktop", "P", false}};
    for (const Case& c : cases) {
        auto r = run("anasayfa", 4, events({key(1, c.key, "down")}), {"--platform", c.platform});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(testsupport::fields(r.dump, "Cikis", "k_cikis")["karar"], c.open)
            << c.platform << " " << c.key;
        EXPECT_EQ(gui(r.dump, "box").size(), c.open ? 4u : 0u) << c.platform;
    }
}

namespace {
const GuiRect kPlay{800, 144, 378.95f, 90}, kPromoted{800, 276.92f, 378.95f, 90},
    kExit{800, 533.33f, 378.95f, 90}, kMore{800, 406.78f, 378.95f, 90};
const GuiRect kYes{498, 344, 360.56f, 91.14f}, kNo{498, 462, 360.56f, 91.14f};
const GuiRect kSocial{0.5f, 464.52f, 284.44f, 284.44f};
const GuiRect kConfirmYes{498, 300, 360.56f, 91.14f}, kConfirmNo{498, 402, 360.56f, 91.14f};
}  // namespace

TEST(HomePage, ButtonsOpenTheirPages) {
    struct Case {
        const char* name;
        GuiRect button;
        json urls;
    };
    const Case cases[] = {
        {"promoted game", kPromoted,
         json::array({"https://play.google.com/store/apps/details?id=com.example.othergame"})},
        {"more", kMore,
         json::array({"https://play.google.com/store/apps/developer?id=Example+Developer"})},
    };
    for (const Case& c : cases) {
        auto r = run("anasayfa", 4, script({click(1, c.button)}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.dump["urls"], c.urls) << c.name;
        EXPECT_EQ(sceneNames(r.dump), std::vector<std::string>{"anasayfa"}) << c.name;
    }
    auto play = run("anasayfa", 4, script({click(1, kPlay)}));
    EXPECT_EQ(sceneNames(play.dump), (std::vector<std::string>{"anasayfa", "main_menu"}));
    // Without the level-select page the request is refused and the label keeps its new text.
    auto alone = runGame(
        {"--scenes", testsupport::fixtures("menus_alone"), "--scene", "home", "--frames", "4"},
        script({click(1, kPlay)}));
    EXPECT_EQ(testsupport::fields(alone.dump, "AnaSayfa", "z_anasayfa")["oyna"], "LOADING..");
    EXPECT_EQ(gui(alone.dump, "button").at(0)["text"], "LOADING..");
}

// Exit opens the dialog, which hides the four buttons; "Yes" opens promoted game B's page and
// quits, "No" only quits.
TEST(HomePage, BothDialogButtonsQuit) {
    auto open = run("anasayfa", 4, script({click(1, kExit)}));
    EXPECT_EQ(testsupport::fields(open.dump, "AnaSayfa", "z_anasayfa")["kararver"], true);
    EXPECT_EQ(gui(open.dump, "button").size(), 2u);
    EXPECT_EQ(open.dump["quit"], false);

    auto yes = run("anasayfa", 8, script({click(1, kExit), click(4, kYes)}));
    EXPECT_EQ(yes.dump["quit"], true);
    EXPECT_EQ(yes.dump["urls"],
              json::array({"https://play.google.com/store/apps/details?id=com.example.thirdgame"}));
    EXPECT_EQ(testsupport::fields(yes.dump, "AnaSayfa", "z_anasayfa")["kararver"], false);

    auto no = run("anasayfa", 8, script({click(1, kExit), click(4, kNo)}));
    EXPECT_EQ(no.dump["quit"], true);
    EXPECT_EQ(no.dump["urls"], json::array());
}

// The social button tries the app link first; it is refused on this platform (with a log line)
// and the web address opens instead. The icon opens promoted game A's page.
TEST(ExitConfirmation, IconAndSocialButton) {
    auto social = run("anasayfa", 4, script({click(1, kSocial)}));
    EXPECT_EQ(social.dump["urls"], json::array({"https://www.facebook.com/example"}));
    bool refused = false;
    for (auto& l : social.dump["log"])
        refused |= l.get<std::string>().find("fb://page/000000000000000") != std::string::npos;
    EXPECT_TRUE(refused);
    auto icon = run("anasayfa", 4, script({click(1, {10, 10, 256, 256})}));
    EXPECT_EQ(icon.dump["urls"],
              json::array({"https://play.google.com/store/apps/details?id=com.example.othergame"}));
}

// "NO" closes the confirmation only once the back key is released: while it is held, every frame
// opens it again. "YES" quits. A phone's GUI answers touches.
TEST(ExitConfirmation, NoClosesOnlyAfterTheBackKeyIsReleased) {
    auto tap = [](long long frame, GuiRect r) {
        auto [x, y] = centreOnScreen(r);
        return std::vector<json>{touch(frame, "began", x, y), touch(frame + 1, "ended", x, y)};
    };
    auto held = run("anasayfa", 8, script({{key(1, "Back", "down")}, tap(3, kConfirmNo)}),
                    {"--platform", "android"});
    EXPECT_EQ(testsupport::fields(held.dump, "Cikis", "k_cikis")["karar"], true);
    EXPECT_EQ(gui(held.dump, "box").size(), 4u);
    auto released = run(
        "anasayfa", 8, script({{key(1, "Back", "down"), key(2, "Back", "up")}, tap(3, kConfirmNo)}),
        {"--platform", "android"});
    EXPECT_EQ(testsupport::fields(released.dump, "Cikis", "k_cikis")["karar"], false);
    EXPECT_TRUE(gui(released.dump, "box").empty());
    EXPECT_EQ(released.dump["quit"], false);
    auto yes = run("anasayfa", 8,
                   script({{key(1, "Back", "down"), key(2, "Back", "up")}, tap(3, kConfirmYes)}),
                   {"--platform", "android"});
    EXPECT_EQ(yes.dump["quit"], true);
}
