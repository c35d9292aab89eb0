// Ad placements and the advertising stand-ins: banner set-up and state across scenes, the
// interstitial gated by the attempt counter, the shared handle, load delay and failure, the
// window's placeholders, and the video SDK's calls.

#include <gtest/gtest.h>

#include "ads/AdConfig.h"
#include "ads/a_reklamiste.h"
#include "level/LevelGame.h"
#include "platform/ads/BannerPlugin.h"
#include "platform/ads/InterstitialSdk.h"
#include "platform/ads/VideoAdSdk.h"
#include "platform/core/DumpRecords.h"

using leveltest::LevelGame;

namespace {

/// The dump's "ads" entries whose call is `call`.
std::vector<nlohmann::json> calls(const LevelGame& g, const std::string& call) {
    std::vector<nlohmann::json> out;
    // The dump is kept in a local because the loop walks a reference into it. Entries are copied
    // out in the dump's order, so callers can count them, index them or take the last one.
    const nlohmann::json d = g.dump();
    for (auto& e : d["ads"])
        if (e["call"] == call) out.push_back(e);
    return out;
}

}  // namespace

TEST(Banner, SetUpWithItsArgumentsAndKeptAcrossScenes) {
    LevelGame g("main_menu");
    g.run();
    const nlohmann::json d = g.dump();
    // Stops the test before the lines below index entries 0 and 1, which they do without a check
    // of their own.
    ASSERT_GE(d["ads"].size(), 2u);
    EXPECT_EQ(d["ads"][0]["call"], "banner.setup");
    EXPECT_EQ(d["ads"][0]["args"], (nlohmann::json{{"publisherId", adconfig::bannerPublisherId()},
                                                   {"size", 2},
                                                   {"orientation", 1},
                                                   {"verticalPosition", 80},
                                                   {"horizontalPosition", 1},
                                                   {"testMode", false},
                                                   {"entryAnimation", 0},
                                                   {"exitAnimation", 1},
                                                   {"debugLevel", 1}}));
    EXPECT_EQ(d["ads"][1]["call"], "banner.enable");
    EXPECT_EQ(d["log"][0], "AdvertisementManager: banner set-up");
    EXPECT_TRUE(pf::BannerPlugin::visible());

    // A scene without banner components leaves the banner as it was.
    pf::SceneManager::load("anasayfa");
    g.run(2);
    EXPECT_TRUE(pf::BannerPlugin::visible());
    EXPECT_EQ(g.dump()["adsState"]["banner"]["enabled"], true);
    // The loading screen turns it off.
    k_GameManager::levelToLoad = "level_8";
    // levelToLoad has to be set before this load, because the loading scene goes on to that level;
    // the last check expects level_8 within two frames.
    pf::SceneManager::load("loading");
    g.run(2);
    EXPECT_FALSE(pf::BannerPlugin::visible());
    // The record covers the whole run, so a count of one also shows that neither earlier scene
    // disabled the banner.
    EXPECT_EQ(calls(g, "banner.disable").size(), 1u);
    EXPECT_EQ(g.sceneName(), "level_8");
}

TEST(Banner, IdentifierComesFromTheConfigFile) {
    EXPECT_EQ(adconfig::bannerPublisherId(), "ca-app-pub-0000000000000000");
    pf::Config::load(std::string(TRUCKGAME_SOURCE_DIR) + "/config/game.json");
    EXPECT_EQ(adconfig::interstitialAdUnitId(), "ca-app-pub-0000000000000000/0000000000");
    // The accessor must read the configuration on each call: a value cached by the check above
    // would fail the next one.
    pf::Config::set("interstitialAdUnitId", "ca-app-pub-1/2");
    EXPECT_EQ(adconfig::interstitialAdUnitId(), "ca-app-pub-1/2");
    // The configuration is shared by the whole process, so the changed unit id is removed before
    // other tests run.
    pf::Config::clear();
}

// One row of the gate table. value counts only when absent and asString are both false. loads and
// shows are separate because the two sides can differ: with nothing stored, the loader loads but
// the shower does not show.
struct GateCase {
    const char* what;
    int value;          // written under "carpma" as an integer
    bool absent;        // nothing under "carpma"
    bool asString;      // a string under "carpma": a failed read
    bool loads, shows;  // the loader creates and loads; the shower shows
};

class Interstitial : public ::testing::TestWithParam<GateCase> {};

TEST_P(Interstitial, GatedByTheAttemptCounter) {
    const GateCase& c = GetParam();
    LevelGame g("level_7");
    // The counter is written before the first frame, since the loader makes its decision during
    // g.run() and the handle is checked right after it.
    if (c.asString)
        g.store().setString("carpma", "bir");
    else if (!c.absent)
        g.store().setInt("carpma", c.value);
    g.run();
    // The handle is static, so expecting null also requires that no handle from an earlier case is
    // left in it.
    EXPECT_EQ(a_reklamiste::reklamObjesi != nullptr, c.loads);
    if (c.loads) {
        auto create = calls(g, "interstitial.create");
        ASSERT_EQ(create.size(), 1u);
        EXPECT_EQ(create[0]["args"]["adUnitId"], adconfig::interstitialAdUnitId());
        EXPECT_EQ(calls(g, "interstitial.buildRequest").size(), 1u);
        auto load = calls(g, "interstitial.load");
        ASSERT_EQ(load.size(), 1u);
        EXPECT_EQ(load[0]["args"]["request"], "empty");
    } else {
        EXPECT_TRUE(calls(g, "interstitial.create").empty());
        EXPECT_TRUE(calls(g, "interstitial.load").empty());
    }

    g.find("ReklamGoster")->setActive(true);  // as a results button does before leaving
    // Loading takes 1 second by default, so after 1.5 seconds a missing show comes from the gate
    // and not from an unfinished load.
    g.runSeconds(1.5);
    EXPECT_EQ(pf::InterstitialSdk::showing() != nullptr, c.loads && c.shows);
    EXPECT_EQ(calls(g, "interstitial.show").size(), c.loads && c.shows ? 1u : 0u);
    // A closed gate must stop the shower before it polls at all, not merely keep it from showing.
    EXPECT_EQ(calls(g, "interstitial.isLoaded").empty(), !(c.loads && c.shows));
}

// Of the stored numbers, 1, 3 and 5 open both gates, while 2, 4, 6, 0 and -1 close both. A missing
// key differs from a stored 0: it still loads. A string, which cannot be read as an integer, loads
// and shows. The lambda names each case after `what`, so these texts must be unique and contain
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Counter, Interstitial,
                         ::testing::Values(GateCase{"absent", 0, true, false, true, false},
                                           GateCase{"one", 1, false, false, true, true},
                                           GateCase{"two", 2, false, false, false, false},
                                           GateCase{"three", 3, false, false, true, true},
                                           GateCase{"four", 4, false, false, false, false},
                                           GateCase{"five", 5, false, false, true, true},
                                           GateCase{"six", 6, false, false, false, false},
                                           GateCase{"zero", 0, false, false, false, false},
                                           GateCase{"negative", -1, false, false, false, false},
                                           GateCase{"string", 0, false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Interstitial, ShownInTheFirstFrameItReportsLoaded) {
    LevelGame g("level_7");
    g.store().setInt("carpma", 1);
    g.run();
    g.find("ReklamGoster")->setActive(true);
    g.runSeconds(2.0);
    const nlohmann::json d = g.dump();
    // Polled every frame: isLoaded false, ..., false, true, then show in that frame.
    std::vector<nlohmann::json> polls;
    // Stays -1 if no show is recorded, which then fails the comparison with the last poll's frame.
    long long showFrame = -1;
    for (auto& e : d["ads"]) {
        if (e["call"] == "interstitial.isLoaded") polls.push_back(e);
        if (e["call"] == "interstitial.show") showFrame = e["frame"];
    }
    // Guards the loop and back() below against an empty list, and rules out a shower that polls
    // only now and then: at 60 frames a second, one second of loading gives about 60 polls.
    ASSERT_GE(polls.size(), 50u);
    // The last poll is left out because it is the one that must report true. For the others, a
    // frame difference of exactly 1 rules out both skipped frames and two polls in one frame.
    for (size_t i = 0; i + 1 < polls.size(); ++i) {
        EXPECT_EQ(polls[i]["args"]["result"], false);
        EXPECT_EQ(polls[i + 1]["frame"].get<long long>(), polls[i]["frame"].get<long long>() + 1);
    }
    EXPECT_EQ(polls.back()["args"]["result"], true);
    EXPECT_EQ(showFrame, polls.back()["frame"].get<long long>());
    // Loaded 1 s of real time after the load started in frame 0.
    EXPECT_NEAR(showFrame * LevelGame::kDt, 1.0, 2 * LevelGame::kDt);
}

TEST(Interstitial, ShowerWithoutAnyInterstitialEndsAtOnce) {
    LevelGame g("level_7");
    g.store().setInt("carpma", 1);
    // Switched off before the first frame, so no interstitial is created and the shared handle
    // stays empty. The counter of 1 would allow a show, which leaves the missing handle as the
    // reason for none.
    g.find("ReklamIste")->setActive(false);
    g.run();
    // Counted before the shower is activated. The same count 120 frames later means its routine
    // has finished and is not still waiting for a handle.
    const size_t before = g.scene().routines().activeRoutines();
    g.find("ReklamGoster")->setActive(true);
    g.run(120);
    EXPECT_TRUE(calls(g, "interstitial.isLoaded").empty());
    EXPECT_TRUE(calls(g, "interstitial.show").empty());
    EXPECT_EQ(g.scene().routines().activeRoutines(), before);
}

// Interstitial 1 starts at 0 s and would be ready at 1 s. Number 2 starts at about 0.5 s and is
// ready at about 1.5 s. The check at about 1.2 s therefore falls where only the replaced one could
// show, and the check at about 1.7 s falls after the new one is ready.
TEST(Interstitial, ShowerPollsTheHandleThatALaterLoadPutInPlace) {
    LevelGame g("level_7");
    g.store().setInt("carpma", 1);
    g.run();  // interstitial 1 starts loading
    g.find("ReklamGoster")->setActive(true);
    g.runSeconds(0.5);
    g.scene().createObject("SecondLoader")->addComponent<a_reklamiste>();
    g.run();  // interstitial 2 replaces the shared handle and starts loading
    // Ids count from 1 in creation order, so 2 proves that the second loader replaced the handle;
    // the checks below depend on it.
    ASSERT_EQ(a_reklamiste::reklamObjesi->id, 2);
    g.runSeconds(0.7);  // interstitial 1 would be loaded by now, but nobody holds it
    EXPECT_EQ(pf::InterstitialSdk::showing(), nullptr);
    for (auto& e : calls(g, "interstitial.isLoaded")) {
        // At 60 frames a second the first run is frame 0, the half second is frames 1 to 30, and
        // the second loader starts in frame 31. The poll in that frame may come before or after
        // the replacement, so only later frames are checked.
        if (e["frame"].get<long long>() > 31) {
            EXPECT_EQ(e["args"]["id"], 2);
        }
    }
    g.runSeconds(0.5);
    ASSERT_NE(pf::InterstitialSdk::showing(), nullptr);
    EXPECT_EQ(pf::InterstitialSdk::showing()->id, 2);
}

TEST(InterstitialSdk, LoadDelayAndFailureFromTheConfigFile) {
    {
        LevelGame g("level_7");
        // Set after the game is built and before g.run(), in which the load starts. The two checks
        // fall on either side of the delay: about 0.2 s is too early for 0.25 s, about 0.3 s is
        // enough.
        pf::Config::set("interstitialLoadSeconds", "0.25");
        g.store().setInt("carpma", 3);
        g.run();
        g.runSeconds(0.2);
        EXPECT_FALSE(pf::InterstitialSdk::isLoaded(a_reklamiste::reklamObjesi));
        g.runSeconds(0.1);
        EXPECT_TRUE(pf::InterstitialSdk::isLoaded(a_reklamiste::reklamObjesi));
    }
    {
        LevelGame g("level_7");
        pf::Config::set("interstitialLoadFails", "true");
        g.store().setInt("carpma", 1);
        g.run();
        g.find("ReklamGoster")->setActive(true);
        // Five times the default load time, so a missing show is not just a slow load.
        g.runSeconds(5.0);
        EXPECT_EQ(pf::InterstitialSdk::showing(), nullptr);
        EXPECT_EQ(pf::describeInterstitial(a_reklamiste::reklamObjesi)["state"], "failed");
        // The shower keeps polling, every frame, until the scene goes.
        const auto polls = calls(g, "interstitial.isLoaded");
        ASSERT_FALSE(polls.empty());
        EXPECT_EQ(polls.back()["frame"].get<long long>(), pf::Time::frameCount());
    }
    {
        LevelGame g("level_7");
        // Not a number, so the default of 1 second applies, which the 1.1 seconds below just
        // exceed. The log must name the setting, so that a mistyped value does not go unnoticed.
        pf::Config::set("interstitialLoadSeconds", "soon");
        g.store().setInt("carpma", 1);
        g.run();
        g.runSeconds(1.1);
        EXPECT_TRUE(pf::InterstitialSdk::isLoaded(a_reklamiste::reklamObjesi));
        const nlohmann::json d = g.dump();
        bool logged = false;
        for (auto& l : d["log"])
            logged |= l.get<std::string>().find("interstitialLoadSeconds") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST(Placeholders, BannerAtTheBottomCentreAndInterstitialOverTheScreenInAWindow) {
    leveltest::Options o;
    // The placeholders are drawn only with a window; a headless game leaves the Gui records empty.
    o.headless = false;
    LevelGame g("main_menu", o);
    g.run();
    // Matches the whole text, so "Ad" does not find "Advertisement". The result points into the
    // Gui's own records, so it is looked up again after frames have run. The return type is
    // written out because a record pointer and nullptr would not deduce to one type.
    auto find = [](const std::string& text) -> const pf::GuiRecord* {
        for (auto& r : pf::Gui::records())
            if (r.text == text) return &r;
        return nullptr;
    };
    const pf::GuiRecord* banner = find("Ad");
    ASSERT_NE(banner, nullptr);
    // A banner of 468 by 60 in a window of 1280 by 720 starts at x 406 and y 660, with y measured
    // from the top.
    EXPECT_EQ(banner->rect.x, (1280 - 468) / 2.0f);
    EXPECT_EQ(banner->rect.y, 720 - 60);
    EXPECT_EQ(banner->rect.width, 468);
    EXPECT_EQ(banner->rect.height, 60);

    // This interstitial is driven through the SDK directly, so neither the attempt counter nor the
    // shower has a part in it.
    auto ad = pf::InterstitialSdk::create("unit");
    pf::InterstitialSdk::load(ad, pf::InterstitialSdk::buildRequest());
    g.runSeconds(1.1);
    pf::InterstitialSdk::show(ad);
    g.run();
    const pf::GuiRecord* cover = find("Advertisement");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->rect.width, 1280);
    EXPECT_EQ(cover->rect.height, 720);
    EXPECT_NE(find("X"), nullptr);
    EXPECT_GT(&pf::Gui::records().back() - cover, 0) << "drawn after the game's own controls";
    // The player closes it with the X in the top-right corner (90 pixels square, 10 from the
    // edges: its middle is at 1225, 720 - 55 on the screen).
    g.tap({1225, 665});
    g.run();
    EXPECT_EQ(find("Advertisement"), nullptr);
    EXPECT_EQ(calls(g, "interstitial.closed").size(), 1u);
}

TEST(Placeholders, NothingIsDrawnHeadless) {
    LevelGame g("main_menu");
    g.run();
    EXPECT_TRUE(pf::Gui::records().empty());
    // The banner still counts as visible, so the empty records come from running headless and not
    // from a banner that is off.
    EXPECT_EQ(g.dump()["adsState"]["banner"]["visible"], true);
}

TEST(VideoAdSdk, InitialiseAndShowAreRecorded) {
    LevelGame g("anasayfa");
    pf::VideoAdSdk::initialize(adconfig::videoAdGameId());
    pf::VideoAdSdk::show();
    const nlohmann::json d = g.dump();
    // An exact count works because this scene has no banner components to add entries. No frame is
    // run either, so both calls must be recorded as they are made.
    ASSERT_EQ(d["ads"].size(), 2u);
    EXPECT_EQ(d["ads"][0]["call"], "video.initialize");
    EXPECT_EQ(d["ads"][0]["args"]["gameId"], "0000000");
    EXPECT_EQ(d["ads"][1]["call"], "video.show");
    EXPECT_EQ(d["adsState"]["videoInitialized"], true);
}
