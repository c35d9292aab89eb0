// The game's own menu scenes played through by mouse, headless, from the first start into a
// level, through the language page to the home page, and through the truck text editor.

#include <gtest/gtest.h>

#include "MenuTest.h"

using namespace menutest;

namespace {

// A sprite button (acts on the press) or a GUI button (acts on the release): press and release.
std::vector<json> clickAt(long long frame, float x, float y) {
    return {mouse(frame, "down", x, y), mouse(frame + 1, "up", x, y)};
}

// Screen points (origin bottom-left) of the buttons at 1280x720.
constexpr float kEntryY = 720 * 0.3f;  // the entry page's button row
const auto kTurkish = centreOnScreen({778, 300, 288, 288});
const auto kEnglish = centreOnScreen({214, 300, 288, 288});
const auto kHomePlay = centreOnScreen({800, 144, 378.95f, 90});
const auto kField = centreOnScreen({165.93f, 240, 365.71f, 60});
const auto kSave = centreOnScreen({165.93f, 342.86f, 365.71f, 40});

}  // namespace

TEST(Flow, FirstStartToALevelThroughBothPages) {
    auto page1 = run("main_menu", 1);
    auto page2 = run("main_menu2", 1);
    auto centre = [](const json& dump, const char* name) {
        const json q = sprite(dump, name)["screenRect"];
        return std::pair<float, float>{q[0].get<float>() + q[2].get<float>() / 2,
                                       q[1].get<float>() + q[3].get<float>() / 2};
    };
    const auto next = centre(page1.dump, "NextPage");
    const auto back = centre(page2.dump, "BackButton");
    const auto level1 = centre(page1.dump, "Level1");
    const json input = script(
        {clickAt(2, kTurkish.first, kTurkish.second), clickAt(8, 1280 * 0.2f, kEntryY),  // play
         clickAt(11, next.first, next.second), clickAt(14, back.first, back.second),
         clickAt(17, level1.first, level1.second)});
    auto r = run("baslangic", 24, input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sceneNames(r.dump),
              (std::vector<std::string>{"baslangic", "girissayfasieng", "main_menu", "main_menu2",
                                        "main_menu", "loading", "level_1"}));
    EXPECT_EQ(setting(r.dump, "dil"), "tr");
    EXPECT_EQ(setting(r.dump, "dildurum"), "1");
    EXPECT_EQ(r.dump["statics"]["k_GameManager.levelToLoad"], "level_1");
    // Nothing saved yet: a Turkish player's truck carries the default text.
    EXPECT_EQ(testsupport::fields(r.dump, "Pano", "WorldText")["text"], "Baba Yorgun");
}

TEST(Flow, LanguagePageToTheHomePageAndTheLevels) {
    auto data = dataWith({{"dildurum", "1"}, {"dil", "tr"}});
    // The entry page's buttons come back once the remote promotion's text has failed to come.
    const json input = script({clickAt(4, 1280 * 0.4f, kEntryY),  // language page
                               clickAt(7, kEnglish.first, kEnglish.second),
                               clickAt(11, kHomePlay.first, kHomePlay.second)});
    auto r = run("baslangic", 16, input, {"--data-dir", data.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sceneNames(r.dump), (std::vector<std::string>{"baslangic", "girissayfasieng",
                                                            "dilsectr", "anasayfa", "main_menu"}));
    EXPECT_EQ(setting(r.dump, "dil"), "eng");
}

TEST(Flow, TruckTextEditorAndBack) {
    auto data = dataWith({{"dildurum", "1"}, {"dil", "eng"}});
    const json input = script({clickAt(4, 1280 * 0.8f, kEntryY),  // truck text
                               clickAt(7, kField.first, kField.second),
                               {text(10, "X")},
                               clickAt(12, kSave.first, kSave.second)});
    auto r = run("baslangic", 16, input, {"--data-dir", data.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sceneNames(r.dump), (std::vector<std::string>{"baslangic", "girissayfasieng",
                                                            "yaziyaz", "girissayfasieng"}));
    EXPECT_EQ(setting(r.dump, "yazi"), "Baba YorgunX");
}

// Turkish chosen on the language page stays chosen once the home page has started.
TEST(Flow, TurkishChosenOnTheLanguagePageSurvivesTheHomePage) {
    auto data = dataWith({{"dildurum", "1"}, {"dil", "eng"}});
    const json input = script({clickAt(4, 1280 * 0.4f, kEntryY),  // language page
                               clickAt(7, kTurkish.first, kTurkish.second)});
    auto r = run("baslangic", 14, input, {"--data-dir", data.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "anasayfa");
    EXPECT_EQ(setting(r.dump, "dil"), "tr");
}

// A text saved in the editor is on the truck's sign in a level (in either language).
TEST(Flow, SavedTextOnTheTruckInALevel) {
    auto data = dataWith({{"dil", "tr"}});
    const json input = script({clickAt(1, kField.first, kField.second),
                               {key(3, "Backspace", "down"), key(4, "Backspace", "up")},
                               {text(5, "!")},
                               clickAt(7, kSave.first, kSave.second)});
    auto save = run("yaziyaz", 10, input, {"--data-dir", data.string()});
    ASSERT_EQ(setting(save.dump, "yazi"), "Baba Yorgu!");
    auto level = run("level_1", 2, nullptr, {"--data-dir", data.string()});
    ASSERT_EQ(level.status, 0) << level.err;
    EXPECT_EQ(testsupport::fields(level.dump, "Pano", "WorldText")["text"], "Baba Yorgu!");
}

// The loading texts reach the screen: the frame after the click is drawn with them before the
// next scene comes (the first start's language buttons and the home page's play button).
TEST(Flow, LoadingTextsAreShownForAFrame) {
    // Released in frame 2: at the end of frame 2 the page is still there, with its text.
    auto first = run("baslangic", 3, script({clickAt(1, kEnglish.first, kEnglish.second)}));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.dump["scene"], "baslangic");
    EXPECT_EQ(label(first.dump, "Yazi")["text"], "LOADING...");
    EXPECT_EQ(label(first.dump, "Yazi")["enabled"], true);

    auto home = run("anasayfa", 3, script({clickAt(1, kHomePlay.first, kHomePlay.second)}));
    ASSERT_EQ(home.status, 0) << home.err;
    EXPECT_EQ(home.dump["scene"], "anasayfa");
    // Frame 3 draws the button with "LOADING.." (the last GUI pass of the run), then the level
    // menu comes.
    auto later = run("anasayfa", 4, script({clickAt(1, kHomePlay.first, kHomePlay.second)}));
    EXPECT_EQ(later.dump["scene"], "main_menu");
    EXPECT_EQ(gui(later.dump, "button").at(0)["text"], "LOADING..");
}

// The way back from a page: Android's back key, and on a desktop Escape (which in a level pauses
// instead); an iPhone has no back key.
TEST(Flow, BackKeyOrEscapeLeadsBack) {
    struct Case {
        const char* scene;
        const char* platform;
        const char* key;
        std::vector<std::string> scenes;
    };
    const Case cases[] = {
        {"main_menu", "android", "Back", {"main_menu", "anasayfa"}},
        {"main_menu2", "desktop", "Escape", {"main_menu2", "anasayfa"}},
        {"main_menu", "iphone", "Back", {"main_menu"}},
        {"dilseceng", "desktop", "Escape", {"dilseceng", "girissayfasieng"}},
        {"dilsectr", "android", "Back", {"dilsectr", "girissayfasieng"}},
        {"tanitim", "desktop", "Escape", {"tanitim", "main_menu2"}},
        {"level_1", "desktop", "Escape", {"level_1"}},
    };
    for (const Case& c : cases) {
        auto r = run(c.scene, 6, events({key(2, c.key, "down"), key(3, c.key, "up")}),
                     {"--platform", c.platform});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(sceneNames(r.dump), c.scenes) << c.scene << " " << c.platform;
    }
}
