// The car rig's hint box says how to use it where the player is: the keys on a desktop (H hides
// it), the camera button and a tap on the hint on a phone, whose player has no H.

#include <string>

#include <gtest/gtest.h>

#include "platform/render/FontAtlas.h"
#include "support/RunGame.h"

using nlohmann::json;

namespace {

json helpBox(const json& dump) {
    for (const auto& g : dump["gui"])
        if (g["kind"] == "box" && g["rect"] == json::array({0, 0, 300, 50})) return g;
    return nullptr;
}

json at(int frame, const char* type, json fields) {
    fields["frame"] = frame;
    fields["type"] = type;
    return fields;
}

}  // namespace

TEST(CarRigHelp, SaysHowToHideItOnEachDeviceAndHidesThatWay) {
    pf::FontAtlas font;
    ASSERT_TRUE(font.load(pf::FontAtlas::defaultFontFile()));
    // At 1280 x 720 the box's centre is (150, 695) on the screen (origin bottom-left).
    const json tap =
        json::array({at(3, "touch", {{"id", 1}, {"phase", "began"}, {"x", 150}, {"y", 695}}),
                     at(4, "touch", {{"id", 1}, {"phase", "ended"}, {"x", 150}, {"y", 695}})});
    const json click =
        json::array({at(3, "mouse", {{"action", "down"}, {"button", 0}, {"x", 150}, {"y", 695}}),
                     at(4, "mouse", {{"action", "up"}, {"button", 0}, {"x", 150}, {"y", 695}})});
    const json hKey = json::array({at(3, "key", {{"key", "H"}, {"action", "down"}}),
                                   at(4, "key", {{"key", "H"}, {"action", "up"}})});
    struct Case {
        const char* platform;
        const char* text;
        json events;
        bool hidden;
    };
    const char* keys = "Press 'C' to switch cameras \nPress 'H' to hide help";
    const char* touch = "Tap the camera button to switch \nTap here to hide help";
    const Case cases[] = {{"desktop", keys, json::array(), false},
                          {"desktop", keys, hKey, true},
                          {"desktop", keys, click, false},  // the keys' hint: H, not a click
                          {"android", touch, json::array(), false},
                          {"android", touch, tap, true},
                          {"iphone", touch, tap, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.events.dump());
        auto shown =
            testsupport::runGame({"--scene", "carrig", "--frames", "2", "--platform", c.platform});
        ASSERT_EQ(shown.status, 0) << shown.err;
        const json box = helpBox(shown.dump);
        ASSERT_FALSE(box.is_null());
        EXPECT_EQ(box["text"], c.text);
        const int px = box["fontSize"];
        for (float w : font.lineWidths(c.text, px)) EXPECT_LE(w, 300 - 2 * 4) << px << " px";

        auto after =
            testsupport::runGame({"--scene", "carrig", "--frames", "8", "--platform", c.platform},
                                 {{"events", c.events}});
        ASSERT_EQ(after.status, 0) << after.err;
        EXPECT_EQ(helpBox(after.dump).is_null(), c.hidden);
    }
}
