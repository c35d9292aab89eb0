// Level-select pages: the grid's rectangles, the fit of the real pages on three screen shapes,
// padlocks, pictures and stars from the store, and the page buttons on a phone and a desktop.

#include <gtest/gtest.h>

#include "MenuTest.h"

using namespace menutest;

namespace {

// A window size in pixels. It builds the launch argument and also serves as the bound the sprites
// are checked against, so the two cannot drift apart.
struct Screen {
    int w, h;
};

// The option and its value are two separate arguments: Screen{1280, 720} becomes "--size" and
// "1280x720".
std::vector<std::string> sizeArgs(Screen s) {
    return {"--size", std::to_string(s.w) + "x" + std::to_string(s.h)};
}

// Centre of a sprite's on-screen rectangle (origin bottom-left).
std::pair<float, float> centreOf(const json& dump, const std::string& name) {
    // screenRect holds x, y, width and height, so {100, 50, 40, 20} has its centre at (120, 60).
    // Callers pass that point to touch() and mouse() unchanged, which holds only while the run
    // that receives the input has the same screen size as the run measured here.
    const json r = sprite(dump, name)["screenRect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
}

}  // namespace

TEST(LevelSelect, GridRectanglesAt1280x720) {
    // The trailing true accompanies the test scenes "grid" and "pages"; runs of the real pages
    // leave it out.
    auto r = run("grid", 2, nullptr, {}, true);
    ASSERT_EQ(r.status, 0) << r.err;
    struct Row {
        const char* role;
        GuiRect rect;
    };
    // The figures are rounded to two decimals (98.46 is 1280 / 13 = 98.4615...), so they are
    // compared through rectNear and not for equality.
    const Row rows[] = {
        {"l1", {-71.11f, 738.95f, 98.46f, 98.46f}},
        {"y1", {-71.11f, 685.79f, 98.46f, 36.57f}},
        {"l17", {240, 372, 98.46f, 98.46f}},
        {"lsonraki", {853.33f, 344, 128, 128}},
        {"lgeri", {-71.11f, 711.22f, 128, 128}},
        {"lreklam", {746.67f, 288, 256, 256}},
        // Not laid out: the scene's rectangle stays, every frame.
        {"l21", {1, 2, 3, 4}},
        {"l22", {1, 2, 3, 4}},
        {"l23", {1, 2, 3, 4}},
        {"y22", {1, 2, 3, 4}},
        {"y23", {1, 2, 3, 4}},
    };
    // EXPECT and not ASSERT, so one run reports every sprite that is out of place, each by its
    // role.
    for (const Row& row : rows)
        EXPECT_TRUE(rectNear(sprite(r.dump, row.role)["rect"], row.rect)) << row.role;
}

// The anchors of the real pages keep every sprite on screen and the buttons apart at 16:9, 18:9
// and 4:3; level buttons stay square and each star strip lies just below its button.
TEST(LevelSelect, PagesFitTheScreenAtThreeShapes) {
    for (Screen s : {Screen{1280, 720}, Screen{1440, 720}, Screen{1024, 768}}) {
        for (const char* page : {"main_menu", "main_menu2"}) {
            SCOPED_TRACE(std::string(page) + " at " + std::to_string(s.w) + "x" +
                         std::to_string(s.h));
            auto r = run(page, 2, nullptr, sizeArgs(s));
            // A failing ASSERT returns from the whole test, so the remaining pages and screen
            // shapes are then not tried.
            ASSERT_EQ(r.status, 0) << r.err;
            struct Box {
                std::string name;
                float x, y, w, h;
            };
            std::vector<Box> buttons;
            for (auto& o : r.dump["objects"]) {
                // The background is left out because it would overlap every button in the pair
                // check below.
                if (!o.contains("sprite") || o["name"] == "Background") continue;
                const json q = o["sprite"]["screenRect"];
                // The path names the box, since the strips all share the name "Stars" and a
                // failure message could not tell them apart.
                Box b{o["path"], q[0], q[1], q[2], q[3]};
                EXPECT_GE(b.x, 0) << b.name;
                EXPECT_GE(b.y, 0) << b.name;
                EXPECT_LE(b.x + b.w, s.w) << b.name;
                EXPECT_LE(b.y + b.h, s.h) << b.name;
                // Strips stay out of the list. That keeps buttons.back() the parent when its strip
                // comes up, and it also means the overlap check compares buttons only.
                if (o["name"] != "Stars") buttons.push_back(b);
                if (o["name"] == "Stars") {
                    // The parent button is the object listed just before its strip.
                    const Box& parent = buttons.back();
                    EXPECT_EQ(b.x, parent.x) << b.name;
                    EXPECT_LE(b.y + b.h, parent.y) << b.name;
                    // Together with the line above, this puts the strip's top edge in the half
                    // button height below the button. For a button at y = 400 and 100 high, the
                    // top must be above 350 and no higher than 400.
                    EXPECT_GT(b.y + b.h, parent.y - parent.h / 2) << b.name << " lies far below";
                    EXPECT_FLOAT_EQ(parent.w, parent.h) << parent.name;
                }
            }
            // The exact count keeps the bounds and overlap checks from passing merely because the
            // dump listed too few sprites.
            EXPECT_EQ(buttons.size(), std::string(page) == "main_menu" ? 22u : 8u);
            // Starting j at i + 1 compares each pair once and no button with itself: 22 buttons
            // make 231 pairs.
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const Box &a = buttons[i], &b = buttons[j];
                    // Two rectangles are apart if, on either axis, one ends before the other
                    // begins. Shared edges are allowed: a button ending at x = 100 and one
                    // starting at x = 100 do not overlap.
                    const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y ||
                                       b.y + b.h <= a.y;
                    EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
                }
        }
    }
}

TEST(LevelSelect, PadlocksPicturesAndStarsFromTheStore) {
    struct Want {
        const char* button;
        const char* picture;
        const char* stars;
    };
    // An ASSERT inside the lambda leaves only the lambda, so a missing button ends that check
    // while the test goes on to the next store.
    auto check = [](const json& dump, std::initializer_list<Want> wants) {
        for (const Want& w : wants) {
            const json b = testsupport::object(dump, w.button);
            ASSERT_FALSE(b.is_null()) << w.button;
            EXPECT_EQ(b["sprite"]["texture"], w.picture) << w.button;
            EXPECT_EQ(sprite(dump, std::string(w.button))["texture"], w.picture);
            // The strip is the button's child.
            json strip;
            // The strip is found by its full path, as its name alone would match the strip of any
            // button. If none matches, the value stays null and the ASSERT below reports it.
            for (auto& o : dump["objects"])
                if (o["path"] == std::string(b["path"]) + "/Stars") strip = o;
            ASSERT_FALSE(strip.is_null()) << w.button;
            EXPECT_EQ(strip["sprite"]["texture"], w.stars) << w.button;
        }
    };

    // With nothing stored, Level1 still shows its own picture: it needs no "unlocked" entry,
    // unlike Level2 and Level20.
    auto empty = run("main_menu", 1);
    ASSERT_EQ(empty.status, 0) << empty.err;
    check(empty.dump, {{"Level1", "BotonLevel1", "Stars_0"},
                       {"Level2", "BotonLevelCandado", "Stars_0"},
                       {"Level20", "BotonLevelCandado", "Stars_0"}});

    // Lock and stars are separate keys. "level1star" counts without a "level1" entry, "level3"
    // without a star entry shows Stars_0, and "level4" is absent altogether.
    const auto data = dataWith({{"level1star", "3"},
                                {"level2", "unlocked"},
                                {"level2star", "2"},
                                {"level3", "unlocked"},
                                {"level5star", "1"},  // stars without the unlock: still locked
                                {"level21", "unlocked"},
                                {"level21star", "1"}});
    auto won = run("main_menu", 1, nullptr, {"--data-dir", data.string()});
    ASSERT_EQ(won.status, 0) << won.err;
    check(won.dump, {{"Level1", "BotonLevel1", "Stars_3"},
                     {"Level2", "BotonLevel2", "Stars_2"},
                     {"Level3", "BotonLevel3", "Stars_0"},
                     {"Level4", "BotonLevelCandado", "Stars_0"},
                     {"Level5", "BotonLevelCandado", "Stars_0"}});
    auto page2 = run("main_menu2", 1, nullptr, {"--data-dir", data.string()});
    ASSERT_EQ(page2.status, 0) << page2.err;
    check(page2.dump, {{"Level21", "BotonLevel21", "Stars_1"},
                       {"Level22", "BotonLevelCandado", "Stars_0"},
                       {"Level26", "BotonLevelCandado", "Stars_0"}});
}

// The real pages flip both ways by touch on a phone and by mouse on a desktop; a touch that
// slides onto a page button does nothing.
TEST(LevelSelect, PagesFlipOnAPhoneAndOnADesktop) {
    auto first = run("main_menu", 1);
    auto second = run("main_menu2", 1);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const auto [nx, ny] = centreOf(first.dump, "NextPage");
    // Both pages have a sprite called BackButton, but they lead to different places: from
    // main_menu2 to main_menu, and from main_menu to the entry page. Hence the two separate
    // measurements.
    const auto [bx, by] = centreOf(second.dump, "BackButton");
    const auto [hx, hy] = centreOf(first.dump, "BackButton");
    struct Case {
        const char* name;
        const char* platform;
        const char* page;
        json input;
        std::vector<std::string> scenes;
    };
    // The slide begins 300 pixels above NextPage, as y grows upwards, and only its later phases
    // are on the button. With no "began" there, the page must stay.
    const Case cases[] = {
        {"next by touch",
         "android",
         "main_menu",
         events({touch(2, "began", nx, ny)}),
         {"main_menu", "main_menu2"}},
        {"next by mouse",
         "desktop",
         "main_menu",
         events({mouse(2, "down", nx, ny), mouse(3, "up", nx, ny)}),
         {"main_menu", "main_menu2"}},
        {"previous by touch",
         "iphone",
         "main_menu2",
         events({touch(2, "began", bx, by)}),
         {"main_menu2", "main_menu"}},
        {"previous by mouse",
         "desktop",
         "main_menu2",
         events({mouse(2, "down", bx, by), mouse(3, "up", bx, by)}),
         {"main_menu2", "main_menu"}},
        {"back to the entry page",
         "desktop",
         "main_menu",
         events({mouse(2, "down", hx, hy), mouse(3, "up", hx, hy)}),
         {"main_menu", "girissayfasieng"}},
        {"slide onto next",
         "android",
         "main_menu",
         events({touch(2, "began", nx, ny + 300), touch(3, "moved", nx, ny),
                 touch(4, "stationary", nx, ny), touch(5, "ended", nx, ny)}),
         {"main_menu"}},
    };
    for (const Case& c : cases) {
        // The latest event falls in frame 5, so eight frames leave time for a requested page to
        // open, or to show that none does.
        auto r = run(c.page, 8, c.input, {"--platform", c.platform});
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        // The list starts with the page the run began on, so a single name means that no other
        // scene was opened.
        EXPECT_EQ(sceneNames(r.dump), c.scenes) << c.name;
    }
}

// Each page component alone: z_sonraki and z_oncekki answer touches only on a phone and ignore
// the mouse on a desktop; k_digersayfa answers both.
TEST(LevelSelect, PageComponentsByPlatform) {
    struct Case {
        const char* name;
        const char* platform;
        json input;
        std::vector<std::string> scenes;
    };
    // Two fingers landing on the next button in the same frame still open main_menu2 only once.
    // "editor-windows" is expected to behave like "desktop", and k_digersayfa ignores the mouse on
    // a phone.
    const Case cases[] = {
        {"phone next", "android", events({touch(1, "began", 50, 50)}), {"pages", "main_menu2"}},
        {"phone previous", "android", events({touch(1, "began", 250, 50)}), {"pages", "main_menu"}},
        {"phone other", "iphone", events({touch(1, "began", 450, 50)}), {"pages", "other"}},
        {"two fingers on next",
         "android",
         events({touch(1, "began", 50, 50, 0), touch(1, "began", 60, 60, 1)}),
         {"pages", "main_menu2"}},
        {"desktop mouse on next",
         "desktop",
         events({mouse(1, "down", 50, 50), mouse(2, "up", 50, 50)}),
         {"pages"}},
        {"desktop mouse on previous",
         "editor-windows",
         events({mouse(1, "down", 250, 50), mouse(2, "up", 250, 50)}),
         {"pages"}},
        {"desktop mouse on other",
         "desktop",
         events({mouse(1, "down", 450, 50), mouse(2, "up", 450, 50)}),
         {"pages", "other"}},
        {"phone mouse on other",
         "android",
         events({mouse(1, "down", 450, 50), mouse(2, "up", 450, 50)}),
         {"pages"}},
    };
    for (const Case& c : cases) {
        // --no-mouse-touch is passed in this test alone within the file, because its table has to
        // tell mouse input from touch input.
        auto r = run("pages", 4, c.input, {"--platform", c.platform, "--no-mouse-touch"}, true);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_EQ(sceneNames(r.dump), c.scenes) << c.name;
    }
}

// An unlocked button stores its level and asks for "loading"; a locked one does nothing.
TEST(LevelSelect, LevelButtonsStartOnlyUnlockedLevels) {
    auto page = run("main_menu", 1);
    ASSERT_EQ(page.status, 0) << page.err;
    const auto [x1, y1] = centreOf(page.dump, "Level1");
    const auto [x2, y2] = centreOf(page.dump, "Level2");
    // The store is empty here, so Level2 carries a padlock, and its click must leave levelToLoad
    // empty.
    auto locked = run("main_menu", 4, events({mouse(1, "down", x2, y2), mouse(2, "up", x2, y2)}));
    EXPECT_EQ(locked.dump["statics"]["k_GameManager.levelToLoad"], "");
    auto open = run("main_menu", 4, events({mouse(1, "down", x1, y1), mouse(2, "up", x1, y1)}));
    // The stored name is "level_1" with an underscore, unlike the button "Level1" and the store
    // keys of the form "level1star".
    EXPECT_EQ(open.dump["statics"]["k_GameManager.levelToLoad"], "level_1");
    // The total spans both pages: Level26 is the highest button checked on main_menu2.
    EXPECT_EQ(open.dump["statics"]["k_GameManager.totalLevels"], 26);
}
