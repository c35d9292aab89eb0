// The remote promotion: what each kind of reply does to the screen, the store redirect once per
// promoted app, the tap and the close button, once per run, the layout, and the cache-busting
// query. Replies come from the web fixture map; nothing here reaches the network.

#include <sys/resource.h>

#include <fstream>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LinksGame.h"
#include "platform/core/Config.h"
#include "platform/ui/ScreenSprite.h"
#include "support/RunGame.h"

using namespace linkstest;

namespace {

const char* kPicture = "http://img.example.invalid/promo.png";
const std::string kImageReply =
    std::string("https://market.example.invalid/app,") + kPicture + ",com.example.promoted,hayir";

struct ReplyCase {
    const char* what;
    json config;            // the fixture answering the configuration address
    bool redirectedBefore;  // "com.example.promoted" already holds 1
    // Expected after a few frames:
    bool shown;       // picture and close button on screen, elements hidden
    bool redirected;  // the store page opened and remembered
    int goster;
};

class Reply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(Reply, DecidesWhatTheScreenShows) {
    const ReplyCase& c = GetParam();
    Game g("promo", 1280, 720, {{kConfig, c.config}, {kPicture, {{"texture", "promo_2"}}}});
    if (c.redirectedBefore) g.e->settings().setInt("com.example.promoted", 1);
    g.run(6);
    const json d = g.dump();
    EXPECT_EQ(g.find("Promo")->activeOwn(), c.shown);
    EXPECT_EQ(g.find("Elements")->activeOwn(), !c.shown);
    EXPECT_EQ(g.find("Promo")->activeOwn() && g.component<pf::ScreenSprite>("Promo")->enabled(),
              c.shown);
    EXPECT_EQ(debe::goster, c.goster);
    EXPECT_EQ(gui(d, "imageButton").size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_EQ(g.component<pf::ScreenSprite>("Promo")->texture->name,
                  "debe:" + std::string(kPicture));
    }
    if (c.redirected) {
        EXPECT_EQ(strings(d["urls"]),
                  std::vector<std::string>{
                      "https://play.google.com/store/apps/details?id=com.example.promoted"});
        EXPECT_EQ(g.e->settings().getInt("com.example.promoted"), 1);
        EXPECT_EQ(d["web"].size(), 1u);  // no picture fetched
    } else {
        EXPECT_TRUE(d["urls"].empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Promotion, Reply,
    ::testing::Values(
        ReplyCase{"network_error", {{"error", "could not resolve host"}}, false, false, false, 1},
        ReplyCase{"empty_reply", "", false, false, false, 1},
        ReplyCase{"fewer_than_four_fields", "a,b", false, false, false, 1},
        ReplyCase{"image", kImageReply, false, true, false, 1},
        ReplyCase{"redirect_first_time", "https://m/x,http://i/p.png,com.example.promoted,evet",
                  false, false, true, 2},
        ReplyCase{"redirect_already_done_shows_image",
                  std::string("https://m/x,") + kPicture + ",com.example.promoted,evet", true, true,
                  false, 1},
        ReplyCase{"evet_with_line_break_shows_image",
                  std::string("https://m/x,") + kPicture + ",com.example.promoted,evet\n", false,
                  true, false, 1},
        // A picture that does not arrive shows nothing: the screen comes back.
        ReplyCase{"picture_missing", "https://m/x,http://i/missing.png,com.example.promoted,hayir",
                  false, false, false, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Promotion, PendingHidesTheElementsAndFieldsGoToTheLog) {
    Game g(
        "promo", 1280, 720,
        {{kConfig, {{"body", kImageReply}, {"frames", 3}}}, {kPicture, {{"texture", "promo_2"}}}});
    g.run(2);
    EXPECT_FALSE(g.find("Elements")->activeOwn());
    EXPECT_TRUE(gui(g.dump(), "imageButton").empty());
    g.run(4);
    const json d = g.dump();
    const json f = testsupport::fields(d, "Promo", "debe");
    EXPECT_EQ(f["marketlink"], "https://market.example.invalid/app");
    EXPECT_EQ(f["url"], kPicture);
    EXPECT_EQ(f["direklink"], "com.example.promoted");
    EXPECT_EQ(f["direk"], "hayir");
    EXPECT_EQ(f["durum"], true);
    std::vector<std::string> log = strings(d["log"]);
    const std::vector<std::string> want = {"https://market.example.invalid/app", kPicture,
                                           "com.example.promoted", "hayir"};
    EXPECT_NE(std::search(log.begin(), log.end(), want.begin(), want.end()), log.end());
    // The configuration address carries a 14-digit query against caches; the picture's does not.
    ASSERT_EQ(d["web"].size(), 2u);
    EXPECT_TRUE(std::regex_match(
        d["web"][0]["url"].get<std::string>(),
        std::regex("http://promo\\.example\\.invalid/promotion\\.txt\\?p=[0-9]{14}")));
    EXPECT_EQ(d["web"][1]["url"], kPicture);
}

TEST(Promotion, LayoutCentresThePictureAndPlacesTheCloseButton) {
    Game g("promo", 1280, 720, {{kConfig, kImageReply}, {kPicture, {{"texture", "promo_2"}}}});
    g.run(1);
    // First layout from the scene's 400 x 300.
    auto* s = g.component<pf::ScreenSprite>("Promo");
    EXPECT_FLOAT_EQ(s->rect.x, 440);
    EXPECT_FLOAT_EQ(s->rect.y, 200);
    EXPECT_NEAR(s->rect.width, 1137.78f, 0.01f);
    EXPECT_FLOAT_EQ(s->rect.height, 600);
    g.run(5);
    // Again after the picture: now centred from the first layout's size.
    EXPECT_NEAR(s->rect.x, 71.11f, 0.01f);
    EXPECT_FLOAT_EQ(s->rect.y, 50);
    const auto close = gui(g.dump(), "imageButton");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_NEAR(close[0]["rect"][0].get<float>(), 1157.69f, 0.01f);
    EXPECT_NEAR(close[0]["rect"][1].get<float>(), 25, 0.01f);
    EXPECT_NEAR(close[0]["rect"][2].get<float>(), 106.67f, 0.01f);
    EXPECT_NEAR(close[0]["rect"][3].get<float>(), 106.67f, 0.01f);
    EXPECT_EQ(close[0]["texture"], "Kapat");
    EXPECT_EQ(close[0]["backgroundColor"], (json{0, 0, 0, 0}));
}

TEST(Promotion, TapOpensTheLinkAndTheNextVisitSkips) {
    Game g("promo", 1280, 720, {{kConfig, kImageReply}, {kPicture, {{"texture", "promo_2"}}}});
    g.run(6);
    pf::Input::touchEvent(3, pf::TouchPhase::Began, {640, 360});
    g.run(1);
    EXPECT_EQ(strings(g.dump()["urls"]),
              std::vector<std::string>{"https://market.example.invalid/app"});
    EXPECT_EQ(debe::goster, 2);
    EXPECT_TRUE(g.find("Elements")->activeOwn());
    EXPECT_FALSE(g.find("Promo")->activeOwn());

    // Second visit in the same run: no fetch, the elements at once.
    pf::SceneManager::load("promo");
    g.run(2);
    EXPECT_EQ(g.dump()["web"].size(), 2u);
    EXPECT_FALSE(g.find("Promo")->activeOwn());
    EXPECT_TRUE(g.find("Elements")->activeOwn());
}

TEST(Promotion, CloseOpensNothingAndAFailedFetchIsOfferedAgain) {
    Game g("promo", 1280, 720, {{kConfig, kImageReply}, {kPicture, {{"texture", "promo_2"}}}});
    pf::Input::setMouseAsTouch(false);
    g.run(6);
    pf::Input::mouseButtonEvent(0, true, {1210, 660});
    g.run(1);
    pf::Input::mouseButtonEvent(0, false, {1210, 660});
    g.run(1);
    EXPECT_TRUE(g.dump()["urls"].empty());
    EXPECT_EQ(debe::goster, 2);
    EXPECT_FALSE(g.find("Promo")->activeOwn());
    EXPECT_TRUE(g.find("Elements")->activeOwn());

    // A launch whose fetch fails leaves the offer for the next visit, which fetches again.
    Game h("promo", 1280, 720, {{kConfig, {{"error", "timed out"}}}});
    h.run(3);
    EXPECT_EQ(debe::goster, 1);
    pf::SceneManager::load("promo");
    h.run(3);
    EXPECT_EQ(h.dump()["web"].size(), 2u);
}

TEST(Promotion, HeadlessRunAnswersFromTheInputScriptsFixtures) {
    const json input = {
        {"events", json::array()},
        {"web", {{kConfig, "https://m/x,http://i/p.png,com.example.promoted,evet"}}}};
    auto r = testsupport::runGame(
        {"--scenes", testsupport::fixtures("links"), "--scene", "promo", "--frames", "4"}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(strings(r.dump["urls"]),
              std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.example.promoted"});
    EXPECT_EQ(r.dump["settings"]["com.example.promoted"]["value"], 1);
    EXPECT_EQ(r.dump["statics"]["debe.goster"], 2);
    // Without a fixture the fetch fails at once: the screen's own elements are back.
    auto bare = testsupport::runGame(
        {"--scenes", testsupport::fixtures("links"), "--scene", "promo", "--frames", "3"});
    ASSERT_EQ(bare.status, 0) << bare.err;
    EXPECT_EQ(testsupport::object(bare.dump, "Elements")["active"], true);
    EXPECT_EQ(testsupport::object(bare.dump, "Promo")["active"], false);
}

}  // namespace

namespace {

// What the server sends is outside input: it never chooses one of the game's own settings keys,
// never adds a log line of its own and never stops the dump.
class HostileReply : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileReply, FieldTwoNamingAGameKeyIsNoPromotion) {
    const std::string key = GetParam();
    Game g("promo", 1280, 720,
           {{kConfig, "https://m/x,http://i/p.png," + key + ",evet"},
            {"http://i/p.png", {{"texture", "promo_2"}}}});
    auto& store = g.e->settings();
    store.setString("level2", "unlocked");
    store.setString("level5star", "3");
    store.setString("yazi", "TIR");
    store.setString("dildurum", "1");
    const json before = store.dump();
    g.run(6);
    const json d = g.dump();
    EXPECT_EQ(store.dump(), before);
    EXPECT_TRUE(d["urls"].empty());
    EXPECT_EQ(d["web"].size(), 1u);  // not even the picture
    EXPECT_EQ(debe::goster, 1);
    EXPECT_TRUE(g.find("Elements")->activeOwn());
    EXPECT_FALSE(g.find("Promo")->activeOwn());
}

INSTANTIATE_TEST_SUITE_P(Promotion, HostileReply,
                         ::testing::Values("level2", "level5star", "yazi", "dildurum", "carpma",
                                           "rtrtr42", "com.example.", ".com.example", "com..x",
                                           "com.example/../x", "com.ex ample", ""),
                         [](const auto& info) {
                             std::string n = "k" + std::to_string(info.index) + "_" + info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// A picture reply reads and writes no settings key, so whatever its field 2 says, even a game key
// or no package id at all, the picture shows and the store is left alone.
TEST(Promotion, APictureReplyShowsWhateverItsFieldTwo) {
    for (const char* id : {"level2", "yazi", "com.example.", "com.ex ample", ""}) {
        SCOPED_TRACE(id);
        Game g("promo", 1280, 720,
               {{kConfig, std::string("https://m/x,http://i/p.png,") + id + ",hayir"},
                {"http://i/p.png", {{"texture", "promo_2"}}}});
        g.e->settings().setString("level2", "unlocked");
        const json before = g.e->settings().dump();
        g.run(6);
        EXPECT_TRUE(g.find("Promo")->activeOwn());
        EXPECT_FALSE(g.find("Elements")->activeOwn());
        EXPECT_EQ(g.component<pf::ScreenSprite>("Promo")->texture->name, "debe:http://i/p.png");
        EXPECT_EQ(gui(g.dump(), "imageButton").size(), 1u);
        EXPECT_EQ(g.e->settings().dump(), before);
        EXPECT_TRUE(g.dump()["urls"].empty());
    }
}

/// The most memory this process has held so far, in KiB.
long peakMemoryKib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A reply as long as a fetch takes, almost all of it commas after the four fields: only the four
// are split off. Splitting the whole of it made millions of empty strings, over 500 MB more than
// the game holds otherwise; the reply itself is 8 MiB.
TEST(Promotion, AReplyFloodedWithCommasIsReadForItsFourFieldsOnly) {
    std::string flood = kImageReply;
    flood.resize(pf::WebFetch::kMaxBytes, ',');
    Game g("promo", 1280, 720, {{kConfig, flood}, {kPicture, {{"texture", "promo_2"}}}});
    flood.clear();
    flood.shrink_to_fit();
    const long before = peakMemoryKib();
    g.run(6);
    const long grown = peakMemoryKib() - before;
    const json f = testsupport::fields(g.dump(), "Promo", "debe");
    EXPECT_EQ(f["url"], kPicture);
    EXPECT_EQ(f["direk"], "hayir");
    EXPECT_TRUE(g.find("Promo")->activeOwn());
    EXPECT_LT(grown, 128 * 1024) << "KiB";
}

TEST(Promotion, PackageIdsOfTheStoreFormAreTaken) {
    for (const char* id : {"com.example.promoted", "com.Maker_2.game", "a.b"}) {
        Game g("promo", 1280, 720,
               {{kConfig, std::string("https://m/x,http://i/p.png,") + id + ",evet"}});
        g.run(4);
        EXPECT_EQ(g.e->settings().getInt(id), 1) << id;
        EXPECT_EQ(g.dump()["urls"].size(), 1u) << id;
    }
}

TEST(Promotion, ControlCharactersCannotForgeLogLines) {
    Game g(
        "promo", 1280, 720,
        {{kConfig,
          "https://m/x\nsettings: forged line\r\x1b[2J,http://i/p.png,com.example.promoted,hayir"},
         {"http://i/p.png", {{"texture", "promo_2"}}}});
    g.run(6);
    const auto log = strings(g.dump()["log"]);
    for (const auto& line : log) {
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
        EXPECT_NE(line, "settings: forged line");
    }
    EXPECT_NE(std::find(log.begin(), log.end(), "https://m/x\\nsettings: forged line\\r\\x1B[2J"),
              log.end());
}

// The exact faults a player's game met: a reply whose body is a picture's bytes, and fields with
// control characters, in a whole run with a dump.
TEST(Promotion, APicturesBytesAsTheReplyLeaveAValidDumpAndTheStoreAlone) {
    for (const json& reply :
         {json{{"texture", "promo_2"}},
          json("https://m/\u0007x,http://i/p.png\t,com.example.promoted\u0000,evet")}) {
        const json input = {{"events", json::array()}, {"web", {{kConfig, reply}}}};
        auto r = testsupport::runGame(
            {"--scenes", testsupport::fixtures("links"), "--scene", "promo", "--frames", "4"},
            input);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(r.dump.is_object()) << reply;  // a valid JSON dump
        EXPECT_TRUE(r.dump["settings"].empty());
        EXPECT_TRUE(r.dump["urls"].empty());
        EXPECT_EQ(testsupport::object(r.dump, "Elements")["active"], true);
        for (auto& line : r.dump["log"])
            EXPECT_EQ(line.get<std::string>().find_first_of(std::string("\r\n\x07\t\0", 5)),
                      std::string::npos);
    }
}

}  // namespace

namespace {

/// The promotion's configuration address as asked for by one whole run (windowed when `window`).
std::string askedAddress(bool window, const std::string& extra) {
    const auto dir = testsupport::tempDir();
    const json input = {{"events", json::array()}, {"web", {{kConfig, ""}}}};
    std::ofstream(dir / "input.json") << input.dump();
    const std::string cmd =
        std::string(
            window ? "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '"
                   : "'") +
        TRUCKGAME_BINARY + "'" + (window ? "" : " --headless") + " --scenes '" +
        testsupport::fixtures("links") + "' --scene promo --frames 3 " + extra + " --data-dir '" +
        (dir / "data").string() + "' --input '" + (dir / "input.json").string() + "' --dump '" +
        (dir / "dump.json").string() + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return "";
    std::ifstream in(dir / "dump.json");
    const json d = json::parse(in, nullptr, false);
    return d.is_object() && !d["web"].empty() ? d["web"][0]["url"].get<std::string>() : "";
}

// The anti-cache query only works if launches differ: a player's (windowed) launches draw their
// seed from the system; headless runs and a given --seed repeat.
TEST(Promotion, WindowedLaunchesAskForDifferentQueriesHeadlessRunsRepeat) {
    const std::string a = askedAddress(true, ""), b = askedAddress(true, "");
    ASSERT_THAT(a, ::testing::StartsWith(std::string(kConfig) + "?p="));
    EXPECT_NE(a, b);
    EXPECT_EQ(askedAddress(true, "--seed 7"), askedAddress(true, "--seed 7"));
    const std::string h = askedAddress(false, "");
    EXPECT_THAT(h, ::testing::StartsWith(std::string(kConfig) + "?p="));
    EXPECT_EQ(h, askedAddress(false, ""));
}

}  // namespace

// A configuration that names no promotion address (the browser build's, a release without a
// promotion server): nothing is fetched, and the screen is as with no promotion, from the first
// frame on.
TEST(PromotionAddress, NoneConfiguredFetchesNothing) {
    pf::Config::set("promotionConfigUrl", "");
    Game g("promo", 1280, 720, {{kConfig, kImageReply}, {kPicture, {{"texture", "promo_2"}}}});
    g.run(1);
    EXPECT_TRUE(g.find("Elements")->activeOwn());
    EXPECT_FALSE(g.find("Promo")->activeOwn());
    g.run(5);
    const json d = g.dump();
    EXPECT_FALSE(d.contains("web")) << d["web"].dump();
    EXPECT_TRUE(d["urls"].empty());
    EXPECT_TRUE(g.find("Elements")->activeOwn());
    pf::Config::clear();
}
