// First-start language choice, entry page and its dialog: rectangles at 1280x720, the skip on a
// later start, the labels shown, and where the entry page's buttons lead.

#include <gtest/gtest.h>

#include "MenuTest.h"

using namespace menutest;

namespace {

testsupport::GameRun alone(const std::string& scene, int frames, const json& input = nullptr,
                           std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--scenes", testsupport::fixtures("menus_alone"),
                                     "--scene",  scene,
                                     "--frames", std::to_string(frames)};
    for (auto& a : extra) args.push_back(a);
    return runGame(args, input);
}

bool logHas(const json& dump, const std::string& part) {
    for (auto& l : dump["log"])
        if (l.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(FirstStart, EmptyStoreOffersBothLanguagesAt1280x720) {
    auto r = run("baslangic", 3);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sceneNames(r.dump), std::vector<std::string>{"baslangic"});
    const auto buttons = gui(r.dump, "imageButton");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(rectNear(buttons[0]["rect"], {214, 300, 288, 288}));  // English
    EXPECT_TRUE(rectNear(buttons[1]["rect"], {778, 300, 288, 288}));  // Turkish
    EXPECT_EQ(label(r.dump, "Yazi")["enabled"], true);
    EXPECT_EQ(label(r.dump, "YaziEng")["enabled"], false);
    EXPECT_EQ(label(r.dump, "YaziTr")["enabled"], false);
    EXPECT_EQ(setting(r.dump, "dildurum"), "<absent>");
}

// Once "dildurum" is "1" nothing is drawn, the stored language's label shows and the entry page is
// requested in the first frame; any other value counts as no choice made.
TEST(FirstStart, LaterStartsSkipTheChoice) {
    struct Case {
        json dildurum, dil;
        const char* shown;  // label enabled, or nullptr when the choice is offered
    };
    const Case cases[] = {
        {"1", "eng", "YaziEng"}, {"1", "tr", "YaziTr"}, {"1", nullptr, "YaziTr"},
        {"1", "ENG", "YaziTr"},  {"2", "eng", nullptr}, {"", "eng", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dildurum.dump() + " / " + c.dil.dump());
        auto data = c.dil.is_null() ? dataWith({{"dildurum", c.dildurum}})
                                    : dataWith({{"dildurum", c.dildurum}, {"dil", c.dil}});
        auto r = alone("opening", 2, nullptr, {"--data-dir", data.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        if (c.shown) {
            EXPECT_TRUE(gui(r.dump, "imageButton").empty());
            EXPECT_TRUE(logHas(r.dump, "'girissayfasieng'"));
            for (const char* l : {"Yazi", "YaziEng", "YaziTr"})
                EXPECT_EQ(label(r.dump, l)["enabled"], std::string(l) == c.shown) << l;
        } else {
            EXPECT_EQ(gui(r.dump, "imageButton").size(), 2u);
            EXPECT_FALSE(logHas(r.dump, "'girissayfasieng'"));
            EXPECT_EQ(label(r.dump, "Yazi")["enabled"], true);
        }
    }
    // With the game's own scenes the entry page opens at the end of the first frame.
    auto data = dataWith({{"dildurum", "1"}, {"dil", "tr"}});
    auto r = run("baslangic", 3, nullptr, {"--data-dir", data.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dump["scenes"].size(), 2u);
    EXPECT_EQ(r.dump["scenes"][1]["name"], "girissayfasieng");
    EXPECT_EQ(r.dump["scenes"][1]["frame"], 1);
}

TEST(EntryPage, ExitDialogAt1280x720InBothLanguages) {
    for (const bool english : {true, false}) {
        auto data = english ? dataWith({{"dil", "eng"}}) : dataWith({});
        auto r = run("entry_dialog", 2, nullptr, {"--data-dir", data.string()}, true);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto boxes = gui(r.dump, "box");
        ASSERT_EQ(boxes.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(rectNear(boxes[i]["rect"], {454.49f, 196.36f, 426.67f, 313.04f}));
            EXPECT_EQ(boxes[i]["text"], i < 3     ? ""
                                        : english ? "\nARE YOU SURE YOU WANT TO\n EXIT GAME ?"
                                                  : "\nOYUNDAN CIKMAK ISTIYOR MUSUNUZ ?");
        }
        const auto buttons = gui(r.dump, "button");
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_TRUE(rectNear(buttons[0]["rect"], {498, 300, 360.56f, 91.14f}));
        EXPECT_TRUE(rectNear(buttons[1]["rect"], {498, 402, 360.56f, 91.14f}));
        EXPECT_EQ(buttons[0]["text"], english ? "YES" : "EVET");
        EXPECT_EQ(buttons[1]["text"], english ? "NO" : "HAYIR");
    }
}

// A tap on a phone or a click on a desktop: play and the language button hide the truck and the
// menu behind the loading picture and request their scene; the language page follows "dil".
TEST(EntryPage, ButtonsLeadWhereTheLanguageSays) {
    struct Case {
        const char* name;
        const char* platform;
        json dil;
        json input;
        const char* requested;
    };
    const Case cases[] = {
        {"play by touch", "android", nullptr, events({touch(1, "began", 50, 50)}), "'main_menu'"},
        {"play by click", "desktop", nullptr,
         events({mouse(1, "down", 50, 50), mouse(2, "up", 50, 50)}), "'main_menu'"},
        {"language, English", "desktop", "eng",
         events({mouse(1, "down", 250, 50), mouse(2, "up", 250, 50)}), "'dilseceng'"},
        {"language, Turkish", "android", "tr", events({touch(1, "began", 250, 50)}), "'dilsectr'"},
        {"language, absent", "desktop", nullptr,
         events({mouse(1, "down", 250, 50), mouse(2, "up", 250, 50)}), "'dilsectr'"},
        {"language, Eng", "desktop", "Eng",
         events({mouse(1, "down", 250, 50), mouse(2, "up", 250, 50)}), "'dilsectr'"},
    };
    for (const Case& c : cases) {
        auto data = c.dil.is_null() ? dataWith({}) : dataWith({{"dil", c.dil}});
        auto r =
            alone("entry", 4, c.input, {"--platform", c.platform, "--data-dir", data.string()});
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_TRUE(logHas(r.dump, c.requested)) << c.name << ": " << r.dump["log"].dump();
        EXPECT_EQ(testsupport::object(r.dump, "Kamyon")["active"], false) << c.name;
        EXPECT_EQ(testsupport::object(r.dump, "Menu")["active"], false) << c.name;
        EXPECT_EQ(sprite(r.dump, "Yuklen")["enabled"], true) << c.name;
    }
    // Without a touch or a click nothing changes.
    auto idle = alone("entry", 3);
    EXPECT_EQ(testsupport::object(idle.dump, "Menu")["active"], true);
    EXPECT_EQ(sprite(idle.dump, "Yuklen")["enabled"], false);
}

// Every touch that begins on a button acts: two fingers on the store button open its page twice.
TEST(EntryPage, EachTouchActs) {
    auto r =
        alone("entry", 3, events({touch(1, "began", 420, 50, 0), touch(1, "began", 480, 50, 1)}),
              {"--platform", "android"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["urls"].size(), 2u);
    EXPECT_EQ(testsupport::object(r.dump, "Menu")["active"],
              true);  // the store button hides nothing
}

// The game's own entry page: the store button opens the developer's page, the truck-text button
// the editor (once the remote promotion has given the page's buttons back, a frame after start).
TEST(EntryPage, StoreAndTruckTextButtons) {
    auto page = run("girissayfasieng", 1);
    ASSERT_EQ(page.status, 0) << page.err;
    auto centre = [&](const char* name) {
        const json q = sprite(page.dump, name)["screenRect"];
        return std::pair<float, float>{q[0].get<float>() + q[2].get<float>() / 2,
                                       q[1].get<float>() + q[3].get<float>() / 2};
    };
    const auto [mx, my] = centre("Market");
    auto market =
        run("girissayfasieng", 6, events({mouse(3, "down", mx, my), mouse(4, "up", mx, my)}));
    EXPECT_EQ(market.dump["urls"],
              json::array({"https://play.google.com/store/apps/developer?id=Example+Developer"}));
    EXPECT_EQ(sceneNames(market.dump), std::vector<std::string>{"girissayfasieng"});
    const auto [ax, ay] = centre("Arka");
    auto arka =
        run("girissayfasieng", 6, events({touch(3, "began", ax, ay)}), {"--platform", "android"});
    EXPECT_EQ(sceneNames(arka.dump), (std::vector<std::string>{"girissayfasieng", "yaziyaz"}));
}

// The first start from an empty store: the Turkish button stores "tr" and "1" and opens the entry
// page; a second run with the same data directory goes straight there.
TEST(FirstStart, TurkishChoiceIsStoredAndNotAskedAgain) {
    const json input = script({click(2, {778, 300, 288, 288})});
    auto first = run("baslangic", 6, input);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(setting(first.dump, "dil"), "tr");
    EXPECT_EQ(setting(first.dump, "dildurum"), "1");
    EXPECT_EQ(sceneNames(first.dump), (std::vector<std::string>{"baslangic", "girissayfasieng"}));
    // The frame after the release still shows "YUKLENIYOR..."; the entry page follows it.
    EXPECT_EQ(first.dump["scenes"][1]["frame"], 5);

    auto again = run("baslangic", 3, nullptr, {"--data-dir", first.dataDir.string()});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(sceneNames(again.dump), (std::vector<std::string>{"baslangic", "girissayfasieng"}));
    EXPECT_EQ(again.dump["scenes"][1]["frame"], 1);
}

// In the pass of the click the load is requested and then the neutral label gets the loading
// text, English by touch on a phone and Turkish by mouse on a desktop.
TEST(FirstStart, ChoiceWritesTheLoadingText) {
    struct Case {
        const char* platform;
        json input;
        const char* dil;
        const char* shown;
    };
    const Case cases[] = {
        {"android", events({touch(1, "began", 358, 276), touch(2, "ended", 358, 276)}), "eng",
         "LOADING..."},
        {"desktop", script({click(1, {778, 300, 288, 288})}), "tr", "YUKLENIYOR..."},
    };
    for (const Case& c : cases) {
        auto r = alone("opening", 4, c.input, {"--platform", c.platform});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(setting(r.dump, "dil"), c.dil) << c.platform;
        EXPECT_EQ(setting(r.dump, "dildurum"), "1") << c.platform;
        EXPECT_EQ(label(r.dump, "Yazi")["text"], c.shown) << c.platform;
        EXPECT_TRUE(logHas(r.dump, "'girissayfasieng'")) << c.platform;
    }
}

// The language page stores the choice, leaves "dildurum" alone and goes to the home page (after
// one frame that shows the loading text), which keeps the choice.
TEST(LanguagePage, ChoiceLeadsToTheHomePage) {
    for (const char* page : {"dilseceng", "dilsectr"}) {
        auto r = run(page, 4, script({click(1, {778, 300, 288, 288})}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(sceneNames(r.dump), (std::vector<std::string>{page, "anasayfa"})) << page;
        EXPECT_EQ(setting(r.dump, "dildurum"), "<absent>") << page;
        EXPECT_EQ(setting(r.dump, "dil"), "tr") << page << ": written before the home page started";
        const auto buttons = gui(r.dump, "imageButton");
        ASSERT_EQ(buttons.size(), 2u);
    }
    auto home = run("dilsectr", 5, script({click(1, {214, 300, 288, 288})}));
    EXPECT_EQ(setting(home.dump, "dil"), "eng");
}

TEST(EntryPage, DialogButtons) {
    auto yes = run("entry_dialog", 4, script({click(1, {498, 300, 360.56f, 91.14f})}), {}, true);
    EXPECT_EQ(yes.dump["quit"], true);
    auto no = run("entry_dialog", 4, script({click(1, {498, 402, 360.56f, 91.14f})}), {}, true);
    EXPECT_EQ(no.dump["quit"], false);
    EXPECT_EQ(testsupport::fields(no.dump, "Oyna", "k_girissayfasi")["karar"], false);
    EXPECT_TRUE(gui(no.dump, "box").empty());
}
