// The vehicles as a player sees them, through the offscreen window: the car's back lights light
// up while braking, and particle emitters draw (one instanced call each) only while they have
// particles.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Picture.h"
#include "support/RunGame.h"

namespace {

using nlohmann::json;
using testsupport::Picture;

struct Shot {
    std::filesystem::path picture;
    json dump;
};

// One windowed run of the game's binary under SDL's offscreen driver.
Shot windowed(const std::string& scenes, const std::string& scene, int frames,
              const std::string& size, const json& input = nullptr) {
    const auto dir = testsupport::tempDir();
    Shot s{dir / "shot.png", nullptr};
    // No leak check at the end of a windowed run under the sanitizers: LeakSanitizer's tracer
    // can crash among the GL driver's threads there (seen on this test's second run); the game's
    // own allocations are leak-checked by the headless runs and the in-process tests.
    std::string cmd =
        std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '") +
        TRUCKGAME_BINARY + "' --scenes '" + scenes + "' --scene " + scene +
        " --platform desktop --frames " + std::to_string(frames) + " --size " + size +
        " --data-dir '" + (dir / "data").string() + "' --screenshot '" + s.picture.string() +
        "' --dump '" + (dir / "dump.json").string() + "'";
    if (!input.is_null()) {
        std::ofstream(dir / "input.json") << input.dump();
        cmd += " --input '" + (dir / "input.json").string() + "'";
    }
    cmd += " 2>'" + (dir / "err.txt").string() + "'";
    const int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
    std::ifstream in(dir / "dump.json");
    if (in) s.dump = json::parse(in, nullptr, false);
    return s;
}

json key(int frame, const char* k, bool down) {
    return {{"frame", frame}, {"type", "key"}, {"key", k}, {"action", down ? "down" : "up"}};
}

bool reddish(const Picture& p, int x, int y) {
    const uint8_t* c = &p.px[(static_cast<size_t>(y) * p.w + x) * 4];
    return c[0] > 90 && c[0] > 2 * c[1] + 40 && c[0] > 2 * c[2] + 40;
}

int red(const Picture& p, int x, int y) {
    return p.px[(static_cast<size_t>(y) * p.w + x) * 4];
}

TEST(BackLights, BrakingLightsThemUpPlainlyWhereTheyAre) {
    // The same drive twice: 1.5 s of accelerator, then a sixth of a second braking or coasting,
    // seen by the chase camera from behind.
    const std::string scenes = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    const auto braking =
        windowed(scenes, "carrig", 100, "1280x720",
                 json{{"events",
                       json::array({key(2, "W", true), key(90, "W", false), key(90, "S", true)})}});
    const auto coasting =
        windowed(scenes, "carrig", 100, "1280x720",
                 json{{"events", json::array({key(2, "W", true), key(90, "W", false)})}});
    Picture b, c;
    ASSERT_TRUE(b.load(braking.picture));
    ASSERT_TRUE(c.load(coasting.picture));
    // The back lights: the red pixels of the car's back in the braking picture (the middle of
    // the screen, clear of the on-screen controls).
    int x0 = b.w, y0 = b.h, x1 = 0, y1 = 0;
    long n = 0;
    for (int y = b.h / 4; y < b.h * 3 / 4; ++y)
        for (int x = b.w / 3; x < b.w * 2 / 3; ++x)
            if (reddish(b, x, y)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
                ++n;
            }
    ASSERT_GT(n, 200) << "no back lights in view (see " << braking.picture << ")";
    // Brighter where the lights are: the lit lights stand out from the coasting ones.
    long lit = 0, dim = 0, count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (reddish(b, x, y)) {
                lit += red(b, x, y);
                dim += red(c, x, y);
                ++count;
            }
    const double gain = static_cast<double>(lit - dim) / static_cast<double>(count);
    EXPECT_GT(gain, 60.0) << "braking " << braking.picture << " vs coasting " << coasting.picture;
    // Elsewhere the two pictures are close: only the lights change.
    EXPECT_LT(b.diff(c, 0, 0, b.w, y0), 6.0) << "above the lights";
}

TEST(ParticlePass, EachEmittingEmitterIsOneInstancedDrawAndAnIdleOneDrawsNothing) {
    const auto s = windowed(testsupport::fixtures("render"), "particles", 30, "320x180");
    ASSERT_TRUE(s.dump.is_object());
    const json& r = s.dump["render"];
    EXPECT_EQ(r["particleDrawCalls"], 1);
    EXPECT_GT(r["particlesDrawn"].get<int>(), 5);
    // The budget holds: the smoke emits 200 a second but never has more than 16 alive.
    EXPECT_LE(r["particlesDrawn"].get<int>(), 16);
    EXPECT_EQ(testsupport::object(s.dump, "Idle")["particles"], 0);
    Picture p;
    ASSERT_TRUE(p.load(s.picture));
    EXPECT_GT(p.varied(), 0.01) << "the smoke shows against the plain background (" << s.picture
                                << ")";

    const auto none = windowed(testsupport::fixtures("render"), "particles_idle", 30, "320x180");
    EXPECT_EQ(none.dump["render"]["particleDrawCalls"], 0);
    EXPECT_EQ(none.dump["render"]["particlesDrawn"], 0);
}

}  // namespace
