// The entry page as a new player meets it on a phone: from a fresh store, by touches only, the
// language choice leads to the entry page, whose link buttons open their addresses, whose back
// key opens the quit dialog and whose "Yes" quits; the remote promotion covers the page and
// gives it back when closed.

#include <gtest/gtest.h>

#include "platform/store/SettingsStore.h"
#include "support/RunGame.h"

using nlohmann::json;
using testsupport::runGame;

namespace {

json tap(int frame, int id, int x, int y) {
    return json::array(
        {{{"frame", frame}, {"type", "touch"}, {"id", id}, {"phase", "began"}, {"x", x}, {"y", y}},
         {{"frame", frame + 1},
          {"type", "touch"},
          {"id", id},
          {"phase", "ended"},
          {"x", x},
          {"y", y}}});
}

json script(std::initializer_list<json> taps, const json& web = json::object()) {
    json events = json::array();
    for (auto& t : taps)
        for (auto& e : t) events.push_back(e);
    std::sort(events.begin(), events.end(),
              [](const json& a, const json& b) { return a["frame"] < b["frame"]; });
    json s = {{"events", events}};
    if (!web.empty()) s["web"] = web;
    return s;
}

json key(int frame, const char* name) {
    return json::array({{{"frame", frame}, {"type", "key"}, {"key", name}, {"action", "down"}},
                        {{"frame", frame + 1}, {"type", "key"}, {"key", name}, {"action", "up"}}});
}

// On 1280 x 720: the first start's English button, then the entry page's buttons.
const json kEnglish = tap(2, 0, 358, 276);

TEST(EntryPage, LinksBackKeyAndQuitByTouchesFromAFreshStore) {
    const auto r = runGame(
        {"--platform", "android", "--frames", "40"},
        script({kEnglish, tap(12, 1, 77, 634) /* social */, tap(16, 2, 77, 518) /* rating */,
                tap(20, 3, 77, 403) /* privacy */, tap(24, 4, 768, 216) /* the maker's games */,
                key(28, "Escape") /* the back key */, tap(32, 5, 678, 330) /* "Yes" */}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json& d = r.dump;
    EXPECT_EQ(d["scene"], "girissayfasieng");
    EXPECT_EQ(d["urls"],
              json::array({"https://www.facebook.com/example",
                           "https://play.google.com/store/apps/details?id=com.example.truckgame",
                           "http://www.example.com/privacy-policy.html",
                           "https://play.google.com/store/apps/developer?id=Example+Developer"}));
    int videoInits = 0;
    for (auto& a : d["ads"]) videoInits += a["call"] == "video.initialize";
    EXPECT_EQ(videoInits, 1);
    EXPECT_EQ(d["quit"], true);
    EXPECT_LT(d["frame"].get<int>(), 40);
}

TEST(EntryPage, TheFilmIconOfTheLinkColumnPlaysTheVideoAdvertisement) {
    // Below the privacy link, on the same spacing: a tap on a phone and a click on a desktop.
    const json byTouch = script({kEnglish, tap(12, 1, 77, 288)});
    json byMouse = script({kEnglish});
    for (const char* a : {"down", "up"})
        byMouse["events"].push_back({{"frame", a[0] == 'd' ? 12 : 13},
                                     {"type", "mouse"},
                                     {"action", a},
                                     {"button", 0},
                                     {"x", 77},
                                     {"y", 288}});
    for (const auto& [platform, input] :
         {std::pair{"android", byTouch}, std::pair{"desktop", byMouse}}) {
        const auto r = runGame({"--platform", platform, "--frames", "20"}, input);
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<std::string> calls;
        for (auto& a : r.dump["ads"])
            if (a["call"].get<std::string>().rfind("video.", 0) == 0) calls.push_back(a["call"]);
        EXPECT_EQ(calls, (std::vector<std::string>{"video.initialize", "video.show"})) << platform;
        EXPECT_NE(std::find(r.dump["log"].begin(), r.dump["log"].end(), "Application Closing"),
                  r.dump["log"].end())
            << platform;
        EXPECT_EQ(r.dump["scene"], "girissayfasieng") << platform;
        EXPECT_TRUE(r.dump["urls"].empty()) << platform;
    }
}

TEST(EntryPage, TheQuitDialogTakesTheTapsOfTheButtonsBeneathIt) {
    // The dialog's box lies over the language button: with the dialog open a tap there opens
    // nothing beneath; "No" closes the dialog.
    const auto r =
        runGame({"--platform", "android", "--frames", "30"},
                script({kEnglish, key(10, "Escape"), tap(14, 1, 512, 216) /* the language button */,
                        tap(18, 2, 678, 213) /* "No" */}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "girissayfasieng");
    EXPECT_EQ(r.dump["quit"], false);
    EXPECT_EQ(testsupport::fields(r.dump, "Links", "facegit")["kararver"], false);
}

TEST(HomePage, YesOfTheExitConfirmationQuitsAndOpensNothingBeneath) {
    // "YES" of the back key's confirmation overlaps the promoted game's button of the page.
    const auto r = runGame({"--platform", "android", "--scene", "anasayfa", "--frames", "20"},
                           script({key(4, "Escape"), tap(8, 1, 830, 380)}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["quit"], true);
    EXPECT_TRUE(r.dump["urls"].empty()) << r.dump["urls"];
}

TEST(EntryPage, ThePromotionCoversThePageAndGivesItBackWhenClosed) {
    const json web = {{"http://promo.example.invalid/promotion.txt",
                       "https://market.example.invalid/app,http://img.example.invalid/"
                       "p.png,com.example.promoted,hayir"},
                      {"http://img.example.invalid/p.png", {{"texture", "promo_2"}}}};
    const auto shown =
        runGame({"--platform", "android", "--frames", "14"}, script({kEnglish}, web));
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(testsupport::object(shown.dump, "Promotion")["active"], true);
    EXPECT_EQ(testsupport::object(shown.dump, "Menu")["active"], false);

    // The close button near the picture's top-right corner.
    const auto closed = runGame({"--platform", "android", "--frames", "20"},
                                script({kEnglish, tap(14, 1, 1211, 642)}, web));
    ASSERT_EQ(closed.status, 0) << closed.err;
    EXPECT_EQ(testsupport::object(closed.dump, "Promotion")["active"], false);
    EXPECT_EQ(testsupport::object(closed.dump, "Menu")["active"], true);
    EXPECT_TRUE(closed.dump["urls"].empty());
}

}  // namespace

namespace {

// Every menu screen sets the banner up (with config/game.json's publisher id) and turns it on;
// the full-screen promotion, the loading screen, the levels and free drive turn it off.
TEST(Banners, MenuScreensShowItOtherScreensTurnItOff) {
    for (const char* scene :
         {"baslangic", "girissayfasieng", "dilseceng", "dilsectr", "anasayfa", "yaziyaz",
          "main_menu", "main_menu2", "tanitim", "loading", "level_1", "carrig"}) {
        SCOPED_TRACE(scene);
        const auto r = runGame({"--scene", scene, "--frames", "1"});
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<std::string> calls;
        for (auto& a : r.dump["ads"])
            if (a["call"].get<std::string>().rfind("banner.", 0) == 0) calls.push_back(a["call"]);
        const std::string s = scene;
        const bool menu = s != "tanitim" && s != "loading" && s != "level_1" && s != "carrig";
        if (menu) {
            ASSERT_EQ(calls, (std::vector<std::string>{"banner.setup", "banner.enable"}));
            EXPECT_EQ(r.dump["ads"][0]["args"]["publisherId"], "ca-app-pub-0000000000000000");
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{"banner.disable"});
        }
    }
}

}  // namespace

namespace {

// Free drive: the entry page's steering-wheel button opens the car rig; its back button, or the
// back key, leads back to the entry page.
TEST(FreeDrive, ReachedFromTheEntryPageAndLeftAgainByTaps) {
    const auto r = runGame({"--platform", "android", "--frames", "30"},
                           script({kEnglish, tap(10, 1, 1178, 634) /* free drive */,
                                   tap(20, 2, 1101, 662) /* back */}));
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names;
    for (auto& s : r.dump["scenes"]) names.push_back(s["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"baslangic", "girissayfasieng", "carrig",
                                               "girissayfasieng"}));
}

TEST(FreeDrive, ItsOnScreenControlsNeverOverlapFrom4By3To20By9) {
    for (const char* size : {"1024x768", "1440x1080", "1280x720", "2160x1080", "2400x1080"}) {
        SCOPED_TRACE(size);
        const auto r = runGame({"--scene", "carrig", "--size", size, "--frames", "2"});
        ASSERT_EQ(r.status, 0) << r.err;
        const float W = r.dump["screen"][0], H = r.dump["screen"][1];
        std::vector<std::pair<std::string, json>> rects;
        for (const auto& o : r.dump["objects"])
            if (o.contains("sprite") && o["active"].get<bool>())
                rects.push_back({o["name"], o["sprite"]["screenRect"]});
        ASSERT_GE(rects.size(), 5u);  // pedals, lever, camera and back buttons
        for (size_t i = 0; i < rects.size(); ++i) {
            const json& a = rects[i].second;
            const float ax = a[0], ay = a[1], aw = a[2], ah = a[3];
            EXPECT_GE(ax, 0) << rects[i].first;
            EXPECT_GE(ay, 0) << rects[i].first;
            EXPECT_LE(ax + aw, W) << rects[i].first;
            EXPECT_LE(ay + ah, H) << rects[i].first;
            for (size_t k = i + 1; k < rects.size(); ++k) {
                const json& b = rects[k].second;
                const float bx = b[0], by = b[1], bw = b[2], bh = b[3];
                const bool apart = ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay;
                EXPECT_TRUE(apart) << rects[i].first << " overlaps " << rects[k].first;
            }
        }
    }
}

TEST(FreeDrive, EscapeLeavesItOnADesktop) {
    const auto r = runGame({"--scene", "carrig", "--frames", "10"}, script({key(4, "Escape")}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "girissayfasieng");
}

// Photo mode: P freezes the car (the accelerator held all along) and flies the free camera.
TEST(FreeDrive, PhotoModeFreezesTheCarAndFliesTheFreeCamera) {
    json events = json::array({{{"frame", 2}, {"type", "key"}, {"key", "W"}, {"action", "down"}}});
    for (auto& e : key(60, "P")) events.push_back(e);
    const auto at = [&](int frames) {
        return runGame({"--scene", "carrig", "--frames", std::to_string(frames)},
                       json{{"events", events}});
    };
    const auto before = at(62), after = at(120);
    ASSERT_EQ(before.status, 0) << before.err;
    const json carBefore = testsupport::object(before.dump, "Car")["position"];
    const json carAfter = testsupport::object(after.dump, "Car")["position"];
    EXPECT_EQ(carBefore, carAfter);
    EXPECT_EQ(testsupport::object(after.dump, "FreeCamera")["active"], true);
    EXPECT_NE(testsupport::object(before.dump, "FreeCamera")["position"],
              testsupport::object(after.dump, "FreeCamera")["position"]);
}

}  // namespace

namespace {

bool fpsShown(const json& dump) {
    for (auto& g : dump["gui"])
        if (g["kind"] == "label" && g["text"].get<std::string>().rfind("FPS: ", 0) == 0)
            return true;
    return false;
}

// F3 shows the frame rate in any scene on a desktop, and the choice holds in the next scene;
// F3 again hides it. A phone has no F3.
TEST(FrameRateKey, F3ShowsItInEveryScene) {
    const auto shown =
        runGame({"--scene", "girissayfasieng", "--frames", "12"},
                script({key(3, "F3"), testsupport::mouseClick(6, 256, 216) /* play */}));
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.dump["scene"], "main_menu");
    EXPECT_TRUE(fpsShown(shown.dump));
    // The reading sits on a dark plate (a sprite of its own object) that covers the whole label.
    const json plate = testsupport::object(shown.dump, "F3FrameRate")["sprite"];
    EXPECT_EQ(plate["texture"], "f3_plate");
    for (auto& g : shown.dump["gui"])
        if (g["kind"] == "label" && g["text"].get<std::string>().rfind("FPS: ", 0) == 0) {
            const float H = 720, x = g["rect"][0], top = g["rect"][1], w = g["rect"][2],
                        h = g["rect"][3];
            const json s = plate["screenRect"];  // origin bottom-left
            EXPECT_LE(s[0].get<float>(), x);
            EXPECT_GE(s[0].get<float>() + s[2].get<float>(), x + w);
            EXPECT_LE(s[1].get<float>(), H - top - h);
            EXPECT_GE(s[1].get<float>() + s[3].get<float>(), H - top);
        }
    const auto hidden =
        runGame({"--scene", "level_1", "--frames", "10"}, script({key(3, "F3"), key(6, "F3")}));
    EXPECT_FALSE(fpsShown(hidden.dump));
    const auto phone = runGame({"--scene", "level_1", "--frames", "6", "--platform", "android"},
                               script({key(3, "F3")}));
    EXPECT_FALSE(fpsShown(phone.dump));
}

}  // namespace

namespace {

// Every label of the entry page sits whole on the screen, in both languages, on the screen
// shapes phones have. Glyphs are taken as 0.6 of the font size wide, a little more than these
// fonts' capitals, so a label that passes has room to spare.
TEST(EntryPage, ItsLabelsSitWholeOnScreenFrom4By3To20By9) {
    for (const char* size : {"1024x768", "1440x1080", "1280x720", "2160x1080", "2400x1080"}) {
        for (const char* dil : {"eng", "tr"}) {
            SCOPED_TRACE(std::string(size) + " " + dil);
            const auto dir = testsupport::tempDir();
            pf::SettingsStore(dir / "settings.sqlite").setString("dil", dil);
            const auto r = runGame({"--scene", "girissayfasieng", "--size", size, "--frames", "10",
                                    "--data-dir", dir.string()});
            ASSERT_EQ(r.status, 0) << r.err;
            const float W = r.dump["screen"][0], H = r.dump["screen"][1];
            int labels = 0;
            for (const auto& o : r.dump["objects"]) {
                if (!o.contains("label") || !o["active"].get<bool>()) continue;
                const json& l = o["label"];
                const std::string text = l["text"];
                const float font = l["fontSize"];
                ASSERT_GT(font, 0) << text << ": laid out once the promotion has failed to come";
                const float x =
                    l["screenPosition"][0].get<float>() + l["pixelOffset"][0].get<float>();
                const float y =
                    l["screenPosition"][1].get<float>() + l["pixelOffset"][1].get<float>();
                const float half = 0.3f * font * static_cast<float>(text.size());
                EXPECT_GE(x - half, 0) << text;
                EXPECT_LE(x + half, W) << text << " runs off the right edge";
                EXPECT_GE(y - 0.5f * font, 0) << text;
                EXPECT_LE(y + 0.5f * font, H) << text;
                ++labels;
            }
            EXPECT_EQ(labels, 5);
        }
    }
}

}  // namespace
