// Layouts follow the screen. Every scene of the game, run in-process, is resized by its input
// script from 4:3 to 16:9, to 20:9 and back to 4:3; at each shape its active objects (every
// sprite's pixel and on-screen rectangle, every label's place and size, every component field)
// and the GUI pass's controls equal those of a run started at that shape and run as many frames,
// to a hundredth of a pixel. A few rows first bring out what a plain start leaves hidden: the
// entry page's promotion picture, a level's results panel, a paused level with the F3 reading.
// Then the same through a window that SDL resizes (its offscreen driver).

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "level/k_LevelManager.h"
#include "platform/app/InputScript.h"
#include "platform/core/Config.h"
#include "platform/net/WebFetch.h"
#include "support/GameEngine.h"
#include "support/RunGame.h"

namespace {

using nlohmann::json;
using testsupport::kDt;

struct Shape {
    const char* name;
    int w, h;
};
// A tablet's, a laptop's and a phone's shape, then the first again.
constexpr Shape kShapes[] = {
    {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"20:9", 2400, 1080}, {"4:3", 1024, 768}};
constexpr int kFramesPerShape = 6;

struct Row {
    std::string scene;
    std::string what;
    json events = json::array();  // during the first shape's frames
    json web = nullptr;           // fetch fixtures
    std::function<void(pf::Engine&)> afterFrame2;
};

json key(long long frame, const char* name) {
    return json::array({{{"frame", frame}, {"type", "key"}, {"key", name}, {"action", "down"}},
                        {{"frame", frame + 1}, {"type", "key"}, {"key", name}, {"action", "up"}}});
}

json joined(std::initializer_list<json> lists) {
    json all = json::array();
    for (const json& l : lists)
        for (const json& e : l) all.push_back(e);
    return all;
}

// The entry page's promotion with its picture (as tests/links do).
const json kPromotion = {{"http://promo.example.invalid/promotion.txt",
                          "https://market.example.invalid/app,http://img.example.invalid/"
                          "p.png,com.example.promoted,hayir"},
                         {"http://img.example.invalid/p.png", {{"texture", "promo_2"}}}};

std::vector<Row> rows() {
    std::vector<Row> out;
    std::ifstream in(std::string(TRUCKGAME_SOURCE_DIR) + "/scenes/manifest.json");
    const json manifest = json::parse(in, nullptr, true, true);
    for (const auto& name : manifest["scenes"])
        out.push_back({name, "as it starts", json::array(), nullptr, nullptr});
    out.push_back(
        {"girissayfasieng", "the promotion's picture shown", json::array(), kPromotion, nullptr});
    out.push_back({"level_1", "the results panel shown", json::array(), nullptr, [](pf::Engine& e) {
                       for (auto& o : e.scene()->objects())
                           if (auto* lm = o->getComponent<k_LevelManager>()) lm->Win();
                   }});
    out.push_back({"level_3", "paused, the F3 reading shown", joined({key(1, "F3"), key(2, "P")}),
                   nullptr, nullptr});
    return out;
}

pf::EngineOptions gameOptions(const Shape& s) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    o.width = s.w;
    o.height = s.h;
    return o;
}

// Runs `row` from `start`, the script's events plus `resizes`, and dumps after each frame count
// of `dumpAfter` (ascending).
std::vector<json> run(const Row& row, const Shape& start, const json& resizes,
                      const std::vector<int>& dumpAfter) {
    auto e = testsupport::startEngine(gameOptions(start), row.scene);
    if (!row.web.is_null()) pf::WebFetch::setFixtures(row.web);
    json events = row.events;
    for (const json& r : resizes) events.push_back(r);
    const auto script = pf::InputScript::fromJson({{"events", events}}, "resize test");
    std::vector<json> dumps;
    for (int f = 0; f < dumpAfter.back(); ++f) {
        script.feed(f);
        e->frame(kDt);
        if (f == 2 && row.afterFrame2) row.afterFrame2(*e);
        for (int at : dumpAfter)
            if (at == f + 1) dumps.push_back(e->dump());
    }
    pf::WebFetch::reset();
    return dumps;
}

// Where `got` and `want` differ: numbers by more than a hundredth, anything else at all.
void differences(const json& got, const json& want, const std::string& at,
                 std::vector<std::string>& out) {
    if (out.size() >= 12) return;
    if (got.is_object() && want.is_object()) {
        for (auto& [k, v] : want.items())
            differences(got.contains(k) ? got[k] : json(), v, at + "." + k, out);
        for (auto& [k, v] : got.items())
            if (!want.contains(k)) out.push_back(at + "." + k + ": not in the fresh start");
    } else if (got.is_array() && want.is_array() && got.size() == want.size()) {
        for (size_t i = 0; i < got.size(); ++i)
            differences(got[i], want[i], at + "[" + std::to_string(i) + "]", out);
    } else if (got.is_number() && want.is_number()) {
        if (!(std::fabs(got.get<double>() - want.get<double>()) <= 0.01))
            out.push_back(at + ": " + got.dump() + ", a fresh start has " + want.dump());
    } else if (got != want) {
        out.push_back(at + ": " + got.dump().substr(0, 200) + ", a fresh start has " +
                      want.dump().substr(0, 200));
    }
}

// What the player can see and touch: the objects active in the hierarchy, and the GUI pass.
json laidOut(const json& dump) {
    json objects = json::array();
    for (const json& o : dump["objects"])
        if (o["active"] == true) objects.push_back(o);
    return {{"scene", dump["scene"]},
            {"screen", dump["screen"]},
            {"objects", objects},
            {"gui", dump["gui"]}};
}

// The home page's pulsing icon is the one layout that keeps its start: its side is W / 5 of the
// screen the page started on, then grows and shrinks by 0.3 a frame.
void keepIconSide(json& fresh, int startW, int nowW) {
    const float shift = static_cast<float>(startW) / 5.0f - static_cast<float>(nowW) / 5.0f;
    for (json& o : fresh["objects"])
        for (json& c : o["components"]) {
            if (c["type"] != "k_cikis") continue;
            const float side = c["fields"]["genislik"].get<float>();
            c["fields"]["genislik"] = side + shift;
            for (json& g : fresh["gui"])
                if (g["rect"] == json::array({10.0f, 10.0f, side, side}))
                    g["rect"] = json::array({10.0f, 10.0f, side + shift, side + shift});
        }
}

// The differences of two laidOut() states, objects named by their paths.
std::vector<std::string> differencesOf(const json& got, const json& want) {
    std::vector<std::string> out;
    differences(got["screen"], want["screen"], "screen", out);
    differences(got["gui"], want["gui"], "gui", out);
    const json &a = got["objects"], &b = want["objects"];
    if (a.size() != b.size()) {
        out.push_back(std::to_string(a.size()) + " active objects, a fresh start has " +
                      std::to_string(b.size()));
        return out;
    }
    for (size_t i = 0; i < a.size(); ++i)
        differences(a[i], b[i], "object '" + b[i]["path"].get<std::string>() + "'", out);
    return out;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += "\n  " + l;
    return s;
}

TEST(Resize, EveryLayoutEqualsAFreshStartAtEachShape) {
    pf::Config::load(std::string(TRUCKGAME_SOURCE_DIR) + "/config/game.json");
    json resizes = json::array();
    std::vector<int> stops;
    for (size_t i = 1; i < std::size(kShapes); ++i) {
        resizes.push_back({{"frame", static_cast<int>(i) * kFramesPerShape},
                           {"type", "resize"},
                           {"size", {kShapes[i].w, kShapes[i].h}}});
        stops.push_back(static_cast<int>(i + 1) * kFramesPerShape);
    }
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.scene + ", " + row.what);
        const std::vector<json> resized = run(row, kShapes[0], resizes, stops);
        for (size_t i = 1; i < std::size(kShapes); ++i) {
            SCOPED_TRACE(std::string("at ") + kShapes[i].name);
            json fresh = laidOut(run(row, kShapes[i], json::array(), {stops[i - 1]}).front());
            keepIconSide(fresh, kShapes[0].w, kShapes[i].w);
            const json got = laidOut(resized[i - 1]);
            ASSERT_EQ(got["scene"], fresh["scene"]);
            const std::vector<std::string> diff = differencesOf(got, fresh);
            EXPECT_TRUE(diff.empty()) << listed(diff);
        }
    }
}

TEST(Resize, AScriptedResizeNamesWhatIsWrongWithIt) {
    struct Case {
        json size;
        bool ok;
    };
    for (const Case& c :
         {Case{{1024, 768}, true}, Case{{1, 16384}, true}, Case{nullptr, false},
          Case{{1024}, false}, Case{{0, 768}, false}, Case{{1024, -1}, false},
          Case{{1024.5, 768}, false}, Case{{"1024", 768}, false}, Case{{16385, 768}, false}}) {
        SCOPED_TRACE(c.size.dump());
        json e = {{"frame", 3}, {"type", "resize"}};
        if (!c.size.is_null()) e["size"] = c.size;
        try {
            const auto script = pf::InputScript::fromJson({{"events", {e}}}, "s.json");
            ASSERT_TRUE(c.ok) << "taken";
            pf::Input::setScreenSize(640, 480);
            script.feed(2);
            EXPECT_EQ(pf::Input::screenWidth(), 640);
            int w = 0, h = 0;
            script.feed(3, [&](int width, int height) {
                w = width;
                h = height;
            });
            EXPECT_EQ(pf::Input::screenWidth(), 640) << "a window resizes itself";
            EXPECT_EQ(w, c.size[0]);
            EXPECT_EQ(h, c.size[1]);
            script.feed(3);
            EXPECT_EQ(pf::Input::screenWidth(), c.size[0].get<int>());
            EXPECT_EQ(pf::Input::screenHeight(), c.size[1].get<int>());
        } catch (const std::runtime_error& err) {
            EXPECT_FALSE(c.ok) << err.what();
            EXPECT_EQ(std::string(err.what()),
                      "s.json: event 0: field 'size': expected [width, height], whole pixels from "
                      "1 to 16384");
        }
    }
}

// Windowed runs of the game (SDL's offscreen driver and Mesa's software GL), the window resized
// by SDL from the input script: started at 4:3, made 20:9, then 16:9, they end as a window opened
// at 16:9 does. The frames advance by the fixed step of a screenshot run, so both runs agree.
TEST(Resize, AWindowThatSdlResizesLaysOutAsOneOpenedAtItsSize) {
    struct Windowed {
        std::string scene;
        json web;
    };
    const auto dir = testsupport::tempDir();
    const json resizes = {{{"frame", 6}, {"type", "resize"}, {"size", {2400, 1080}}},
                          {{"frame", 12}, {"type", "resize"}, {"size", {1280, 720}}}};
    std::string all;
    const std::vector<Windowed> scenes = {{"level_1", nullptr}, {"girissayfasieng", kPromotion}};
    for (const Windowed& w : scenes)
        for (const bool resized : {true, false}) {
            const std::string tag = w.scene + (resized ? "-resized" : "-fresh");
            json script = {{"events", resized ? resizes : json::array()}};
            if (!w.web.is_null()) script["web"] = w.web;
            std::ofstream(dir / (tag + ".json")) << script.dump();
            const std::string cmd =
                "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '" +
                std::string(TRUCKGAME_BINARY) + "' --scene " + w.scene + " --frames 20 --size " +
                (resized ? "1024x768" : "1280x720") + " --input '" +
                (dir / (tag + ".json")).string() + "' --data-dir '" + (dir / tag).string() +
                "' --screenshot '" + (dir / (tag + ".png")).string() + "' --dump '" +
                (dir / (tag + ".dump")).string() + "' 2>'" + (dir / (tag + ".err")).string() + "'";
            // Side by side: each run is mostly the window's and the fonts' start.
            all += "(" + cmd + "; echo $? >'" + (dir / (tag + ".rc")).string() + "') & ";
        }
    all += "wait";
    ASSERT_EQ(std::system(all.c_str()), 0);
    auto read = [&](const std::string& file) {
        std::ifstream f(dir / file);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    for (const Windowed& w : scenes) {
        SCOPED_TRACE(w.scene);
        for (const char* tag : {"-resized", "-fresh"})
            ASSERT_EQ(read(w.scene + tag + ".rc"), "0\n") << read(w.scene + tag + ".err");
        const json got = laidOut(json::parse(read(w.scene + "-resized.dump")));
        const json want = laidOut(json::parse(read(w.scene + "-fresh.dump")));
        EXPECT_EQ(got["screen"], json::array({1280, 720}));
        const std::vector<std::string> diff = differencesOf(got, want);
        EXPECT_TRUE(diff.empty()) << listed(diff);
    }
}

}  // namespace
