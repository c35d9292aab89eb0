// While a dialog or the interstitial's covering card shows it owns the keys and the pad: the menu
// focus starts on its safe answer (No, the card's close button) and moves among its answers only,
// Enter and A press the focused one, Escape and B answer as the safe one does, and nothing of the
// screen beneath is reached. One row a dialog and a way through it.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuTest.h"

using namespace menutest;

namespace {

/// A key tap, or a pad button's when the name starts with "pad ": down at `frame`, up a frame
/// later.
std::vector<json> press(int frame, const std::string& what) {
    std::vector<json> out;
    for (int i = 0; i < 2; ++i) {
        const char* action = i == 0 ? "down" : "up";
        if (what.rfind("pad ", 0) == 0)
            out.push_back({{"frame", frame + i},
                           {"type", "pad"},
                           {"button", what.substr(4)},
                           {"action", action}});
        else
            out.push_back(key(frame + i, what.c_str(), action));
    }
    return out;
}

/// A windowed run (SDL's offscreen driver): only there does a shown interstitial cover the game.
json windowed(const std::string& scene, int frames, const json& input) {
    const auto dir = testsupport::tempDir();
    std::ofstream(dir / "input.json") << input.dump();
    const std::string cmd = std::string(
                                "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
                                "ASAN_OPTIONS=detect_leaks=0 '") +
                            TRUCKGAME_BINARY + "' --scene " + scene + " --size 1280x720 --frames " +
                            std::to_string(frames) + " --data-dir '" + (dir / "data").string() +
                            "' --input '" + (dir / "input.json").string() + "' --screenshot '" +
                            (dir / "shot.png").string() + "' --dump '" +
                            (dir / "dump.json").string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "dump.json");
    return json::parse(in, nullptr, false);
}

const GuiRect kExit{800, 533.33f, 378.95f, 90};
const char* kPromotedB = "https://play.google.com/store/apps/details?id=com.example.thirdgame";

struct Field {
    const char* object;
    const char* component;
    const char* name;
    json value;
};

struct Row {
    const char* dialog;
    const char* scene;
    bool fixture;  // a scene of tests/fixtures/menus
    bool covered;  // the interstitial card: a windowed run
    std::vector<json> opener;
    int from;  // the frame of the first press
    std::vector<std::string> presses;
    bool quit;
    json urls;
    Field after;
};

}  // namespace

TEST(DialogFocus, TheDialogOwnsTheKeysAndThePad) {
    const std::vector<json> escape = press(2, "Escape"), padB = press(2, "pad B");
    const std::vector<json> exitClick = click(2, kExit);
    // The level's pause button, then "Restart Game": the restart shows the interstitial that
    // loaded meanwhile (the first attempt of "carpmazxt"), over the level started afresh.
    std::vector<json> restart = testsupport::mouseClick(90, 53, 664);
    for (auto& e : testsupport::mouseClick(95, 640, 360)) restart.push_back(e);
    const json none = json::array();
    const Field confirmation{"Cikis", "k_cikis", "karar", false};
    const Field confirmationOpen{"Cikis", "k_cikis", "karar", true};
    const Field quitQuestion{"Links", "facegit", "kararver", false};
    const Field entryQuestion{"Oyna", "k_girissayfasi", "karar", false};
    const Field notPaused{"HUD", "z_cameraakontrol", "pausemi", false};
    const Row rows[] = {
        // The home page's exit confirmation, opened by Escape (or B): its YES quits.
        {"confirmation",
         "anasayfa",
         false,
         false,
         escape,
         10,
         {"Down", "Enter"},
         false,
         none,
         confirmation},
        {"confirmation",
         "anasayfa",
         false,
         false,
         escape,
         10,
         {"Right", "Left", "Enter"},
         false,
         none,
         confirmation},
        {"confirmation",
         "anasayfa",
         false,
         false,
         escape,
         10,
         {"Up", "Down", "Down", "Enter"},
         false,
         none,
         confirmation},
        {"confirmation",
         "anasayfa",
         false,
         false,
         escape,
         10,
         {"Up", "Enter"},
         true,
         none,
         confirmationOpen},
        {"confirmation",
         "anasayfa",
         false,
         false,
         escape,
         10,
         {"Escape"},
         false,
         none,
         confirmation},
        {"confirmation", "anasayfa", false, false, padB, 10, {"pad A"}, false, none, confirmation},
        {"confirmation", "anasayfa", false, false, padB, 10, {"pad B"}, false, none, confirmation},
        {"confirmation",
         "anasayfa",
         false,
         false,
         padB,
         10,
         {"pad DpadUp", "pad A"},
         true,
         none,
         confirmationOpen},
        // The home page's invitation after EXIT: both answers quit, only Yes opens the store.
        {"invitation",
         "anasayfa",
         false,
         false,
         exitClick,
         10,
         {"Enter"},
         true,
         none,
         confirmation},
        {"invitation",
         "anasayfa",
         false,
         false,
         exitClick,
         10,
         {"Escape"},
         true,
         none,
         confirmation},
        {"invitation",
         "anasayfa",
         false,
         false,
         exitClick,
         10,
         {"pad B"},
         true,
         none,
         confirmation},
        {"invitation",
         "anasayfa",
         false,
         false,
         exitClick,
         10,
         {"Up", "Enter"},
         true,
         json::array({kPromotedB}),
         confirmation},
        // The entry page's quit question; the link column lies to its left.
        {"quit question",
         "girissayfasieng",
         false,
         false,
         escape,
         10,
         {"Enter"},
         false,
         none,
         quitQuestion},
        {"quit question",
         "girissayfasieng",
         false,
         false,
         escape,
         10,
         {"Left", "Left", "Enter"},
         false,
         none,
         quitQuestion},
        {"quit question",
         "girissayfasieng",
         false,
         false,
         escape,
         10,
         {"Escape"},
         false,
         none,
         quitQuestion},
        {"quit question",
         "girissayfasieng",
         false,
         false,
         escape,
         10,
         {"Up", "pad A"},
         true,
         none,
         {"Links", "facegit", "kararver", true}},
        // An entry-page button's exit dialog, open from the start.
        {"entry dialog",
         "entry_dialog",
         true,
         false,
         {},
         5,
         {"Escape"},
         false,
         none,
         entryQuestion},
        {"entry dialog", "entry_dialog", true, false, {}, 5, {"Enter"}, false, none, entryQuestion},
        {"entry dialog",
         "entry_dialog",
         true,
         false,
         {},
         5,
         {"Up", "Enter"},
         true,
         none,
         {"Oyna", "k_girissayfasi", "karar", true}},
        // The interstitial's card over a level: its close button is the only answer, and the
        // Escape that closes it does not pause the level beneath.
        {"interstitial", "level_1", false, true, restart, 150, {"Escape"}, false, none, notPaused},
        {"interstitial", "level_1", false, true, restart, 150, {"pad B"}, false, none, notPaused},
        {"interstitial",
         "level_1",
         false,
         true,
         restart,
         150,
         {"Down", "Enter"},
         false,
         none,
         notPaused},
    };
    for (const Row& r : rows) {
        std::string way;
        for (const auto& p : r.presses) way += " " + p;
        SCOPED_TRACE(std::string(r.dialog) + ":" + way);
        json events = {{{"frame", 0}, {"type", "pad"}, {"connected", 1}}};
        for (const json& e : r.opener) events.push_back(e);
        int frame = r.from;
        for (const auto& p : r.presses) {
            for (const json& e : press(frame, p)) events.push_back(e);
            frame += 6;
        }
        const int frames = frame + 6;
        json dump;
        if (r.covered) {
            dump = windowed(r.scene, frames, {{"events", events}});
            ASSERT_FALSE(dump.is_discarded());
            EXPECT_TRUE(dump["adsState"]["interstitialShowing"].is_null()) << "still covered";
        } else {
            const auto run = menutest::run(r.scene, frames, {{"events", events}}, {}, r.fixture);
            ASSERT_EQ(run.status, 0) << run.err;
            dump = run.dump;
        }
        EXPECT_EQ(dump["quit"], r.quit);
        EXPECT_EQ(dump["urls"], r.urls);
        EXPECT_EQ(dump["scene"], r.scene) << "nothing beneath led elsewhere";
        EXPECT_EQ(testsupport::fields(dump, r.after.object, r.after.component)[r.after.name],
                  r.after.value);
    }
}
