// Truck text editor: the panel's rectangles at 1280x720, the counter in 16-bit code units and the
// stored text shown in the field and on the truck.

#include <gtest/gtest.h>

#include "MenuTest.h"

using namespace menutest;

TEST(TruckText, PanelAt1280x720) {
    auto r = run("yaziyaz", 2);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto boxes = gui(r.dump, "box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(rectNear(boxes[0]["rect"], {128, 216, 426.67f, 240}));
    const auto fieldsDrawn = gui(r.dump, "textField");
    ASSERT_EQ(fieldsDrawn.size(), 1u);
    EXPECT_TRUE(rectNear(fieldsDrawn[0]["rect"], {165.93f, 240, 365.71f, 60}));
    EXPECT_EQ(fieldsDrawn[0]["name"], "user");
    EXPECT_EQ(fieldsDrawn[0]["fontSize"], 40);
    const auto labels = gui(r.dump, "label");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(rectNear(labels[0]["rect"], {165.93f, 300, 365.71f, 40}));
    const auto buttons = gui(r.dump, "button");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(rectNear(buttons[0]["rect"], {165.93f, 342.86f, 365.71f, 40}));
    EXPECT_EQ(buttons[0]["text"], "KAYDET");
    EXPECT_EQ(buttons[0]["fontSize"], 40);
}

// What the editor opens with for a stored "yazi": the field, the counter and the truck's sign.
TEST(TruckText, StoredTextInTheFieldTheCounterAndOnTheTruck) {
    struct Case {
        const char* stored;
        const char* field;
        const char* counter;
        const char* sign;
    };
    const Case cases[] = {
        {nullptr, "Baba Yorgun", "11/13", "KAMYON"},
        {"", "Baba Yorgun", "11/13", "KAMYON"},
        {"Merhaba", "Merhaba", "7/13", "Merhaba"},
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM", "13/13", "ABCDEFGHIJKLM"},
        // Only a store edited by hand holds more; the counter then shows the limit.
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", "14/13  En fazla 13 Karekter !", "ABCDEFGHIJKLMN"},
        {"\xC4\x9F\xC3\xBC\xC5\x9F\xC4\xB0", "\xC4\x9F\xC3\xBC\xC5\x9F\xC4\xB0", "4/13",
         "\xC4\x9F\xC3\xBC\xC5\x9F\xC4\xB0"},  // four letters of two bytes each
        {"\xF0\x9F\x9A\x9A", "\xF0\x9F\x9A\x9A", "2/13", "\xF0\x9F\x9A\x9A"},  // one surrogate pair
    };
    for (const Case& c : cases) {
        auto data = c.stored ? dataWith({{"yazi", c.stored}}) : dataWith({});
        auto r = run("yaziyaz", 2, nullptr, {"--data-dir", data.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string what = c.stored ? c.stored : "(absent)";
        EXPECT_EQ(gui(r.dump, "textField").at(0)["text"], c.field) << what;
        EXPECT_EQ(gui(r.dump, "label").at(0)["text"], c.counter) << what;
        EXPECT_EQ(testsupport::fields(r.dump, "Pano", "WorldText")["text"], c.sign) << what;
        EXPECT_EQ(testsupport::fields(r.dump, "YaziYaz", "k_yaziyaz")["login"], c.field) << what;
    }
}

namespace {
const GuiRect kField{165.93f, 240, 365.71f, 60};
const GuiRect kSave{165.93f, 342.86f, 365.71f, 40};

// Clicks the field (the caret goes to the end), presses Backspace `before` times, types, presses
// Backspace `after` times and clicks "KAYDET".
json edit(int before, const std::string& typed, int after) {
    std::vector<std::vector<json>> groups = {click(1, kField)};
    long long f = 3;
    auto backspaces = [&](int n) {
        for (int i = 0; i < n; ++i, f += 2)
            groups.push_back({key(f, "Backspace", "down"), key(f + 1, "Backspace", "up")});
    };
    backspaces(before);
    if (!typed.empty()) groups.push_back({text(f++, typed)});
    backspaces(after);
    groups.push_back(click(f + 1, kSave));
    return script(groups);
}
}  // namespace

TEST(TruckText, SaveUpToThirteenUnits) {
    struct Case {
        const char* name;
        std::string typed;
        int backspaces;
        bool saved;
        std::string text;  // the field's text at the end
        std::string counter;
    };
    const Case cases[] = {
        {"13 units", "AB", 0, true, "Baba YorgunAB", "13/13"},
        {"14 units", "ABC", 0, false, "Baba YorgunABC", "14/13  En fazla 13 Karekter !"},
        {"back to 13", "ABC", 1, true, "Baba YorgunAB", "13/13"},
        {"empty", "", 11, true, "", "0/13"},
        // Two letters beyond the basic plane count four units: 11 + 4 = 15.
        {"surrogates", "\xF0\x9F\x9A\x9A\xF0\x9F\x9A\x9A", 0, false,
         "Baba Yorgun\xF0\x9F\x9A\x9A\xF0\x9F\x9A\x9A", "15/13  En fazla 13 Karekter !"},
    };
    for (const Case& c : cases) {
        auto r = run("yaziyaz", 40, edit(0, c.typed, c.backspaces));
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        if (c.saved) {
            EXPECT_EQ(setting(r.dump, "yazi"), c.text) << c.name;
            EXPECT_EQ(sceneNames(r.dump), (std::vector<std::string>{"yaziyaz", "girissayfasieng"}))
                << c.name;
        } else {
            EXPECT_EQ(setting(r.dump, "yazi"), "<absent>") << c.name;
            EXPECT_EQ(sceneNames(r.dump), std::vector<std::string>{"yaziyaz"}) << c.name;
            EXPECT_EQ(gui(r.dump, "textField").at(0)["text"], c.text) << c.name;
            EXPECT_EQ(gui(r.dump, "label").at(0)["text"], c.counter) << c.name;
            EXPECT_EQ(testsupport::fields(r.dump, "Pano", "WorldText")["text"], "KAMYON") << c.name;
        }
    }
}

// A saved text comes back in the field and on the truck; an empty save brings "Baba Yorgun" back.
TEST(TruckText, SavedTextOnTheNextVisit) {
    auto save = run("yaziyaz", 40, edit(11, "", 0));
    ASSERT_EQ(setting(save.dump, "yazi"), "");
    auto visit = run("yaziyaz", 2, nullptr, {"--data-dir", save.dataDir.string()});
    EXPECT_EQ(gui(visit.dump, "textField").at(0)["text"], "Baba Yorgun");
    EXPECT_EQ(testsupport::fields(visit.dump, "Pano", "WorldText")["text"], "KAMYON");

    auto mine = run("yaziyaz", 40, edit(11, "Ali", 0), {"--data-dir", save.dataDir.string()});
    ASSERT_EQ(setting(mine.dump, "yazi"), "Ali");
    auto back = run("yaziyaz", 2, nullptr, {"--data-dir", save.dataDir.string()});
    EXPECT_EQ(gui(back.dump, "textField").at(0)["text"], "Ali");
    EXPECT_EQ(gui(back.dump, "label").at(0)["text"], "3/13");
    EXPECT_EQ(testsupport::fields(back.dump, "Pano", "WorldText")["text"], "Ali");
}
