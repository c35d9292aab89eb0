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

// The game's own entry page: the store button opens the developer's page, the truck-text button
// the editor.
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
        run("girissayfasieng", 4, events({mouse(1, "down", mx, my), mouse(2, "up", mx, my)}));
    EXPECT_EQ(market.dump["urls"],
              json::array({"https://play.google.com/store/apps/developer?id=Example+Developer"}));
    EXPECT_EQ(sceneNames(market.dump), std::vector<std::string>{"girissayfasieng"});
    const auto [ax, ay] = centre("Arka");
    auto arka =
        run("girissayfasieng", 4, events({touch(1, "began", ax, ay)}), {"--platform", "android"});
    EXPECT_EQ(sceneNames(arka.dump), (std::vector<std::string>{"girissayfasieng", "yaziyaz"}));
}
