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
        EXPECT_EQ(testsupport::fields(r.dump, "Pano", "TextMesh")["text"], c.sign) << what;
        EXPECT_EQ(testsupport::fields(r.dump, "YaziYaz", "k_yaziyaz")["login"], c.field) << what;
    }
}
