// Golden screenshots through SDL's offscreen video driver and Mesa's software OpenGL: one frame of
// a fixture scene with each kind of drawing in its own place, compared with a stored picture
// within a tolerance. They catch a black screen, a missing HUD or a missing mesh, not a pixel
// shift. TRUCKGAME_UPDATE_GOLDEN=1 rewrites the stored pictures from this run.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Registration.h"
#include "platform/app/Runner.h"
#include "platform/app/Window.h"
#include "platform/input/Input.h"
#include "platform/core/Reflection.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "support/GameEngine.h"
#include "platform/scene/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiPass.h"
#include "support/Picture.h"
#include "support/RunGame.h"

namespace {

// Draws one immediate-mode GUI button, as a menu would.
class GuiButtonProbe : public pf::Component {
  public:
    pf::Rect rect;
    std::string text;
    void drawGui() override { pf::Gui::button(rect, text); }
};

// Builds `count` small quads at start, each its own mesh, as skid marks are made.
class MarksProbe : public pf::Component {
  public:
    int count = 0;
    void start() override {
        auto material = std::make_shared<pf::Material>();
        material->name = "Skid";
        material->color = {0.1f, 0.1f, 0.1f, 1};
        for (int i = 0; i < count; ++i) {
            auto mesh = std::make_shared<pf::Mesh>();
            const float x = static_cast<float>(i % 10) - 5, z = static_cast<float>(i / 10);
            mesh->vertices = {
                {x, 0, z}, {x + 0.3f, 0, z}, {x + 0.3f, 0, z + 0.8f}, {x, 0, z + 0.8f}};
            mesh->triangles = {0, 2, 1, 2, 0, 3};
            mesh->uv = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
            mesh->recalculateNormals();
            pf::Object* o = object().scene().createObject("Mark");
            auto* r = o->addComponent<pf::MeshRenderer>();
            r->builtMesh = mesh;
            r->setCommonMaterial(material);
        }
    }
};

using testsupport::Picture;

void registerProbes() {
    static bool registered = false;
    if (!registered) {
        registerGameComponents();
        pf::TypeRegistry::global()
            .add<GuiButtonProbe>("GuiButtonProbe")
            .field("rect", &GuiButtonProbe::rect)
            .field("text", &GuiButtonProbe::text);
        pf::TypeRegistry::global().add<MarksProbe>("MarksProbe").field("count", &MarksProbe::count);
        registered = true;
    }
}

std::filesystem::path shoot(const std::string& scene, const std::string& size,
                            const std::filesystem::path& dump = {},
                            const std::vector<std::string>& more = {}) {
    registerProbes();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto dir = testsupport::tempDir();
    const auto file = dir / (scene + ".png");
    std::vector<std::string> args = {"truckgame",
                                     "--scenes",
                                     testsupport::fixtures("render"),
                                     "--scene",
                                     scene,
                                     "--frames",
                                     "3",
                                     "--size",
                                     size,
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--screenshot",
                                     file.string()};
    if (!dump.empty()) {
        args.push_back("--dump");
        args.push_back(dump.string());
    }
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    EXPECT_EQ(pf::runMain(static_cast<int>(argv.size()), argv.data(), TRUCKGAME_SOURCE_DIR), 0);
    return file;
}

TEST(GoldenScreenshot, EveryKindOfDrawingIsInItsPlace) {
    const auto file = shoot("golden", "320x180");
    Picture got, want;
    ASSERT_TRUE(got.load(file)) << "no screenshot at " << file;
    ASSERT_EQ(got.w, 320);
    ASSERT_EQ(got.h, 180);
    const auto golden = testsupport::fixtures("render") + "/golden.png";
    if (std::getenv("TRUCKGAME_UPDATE_GOLDEN"))
        std::filesystem::copy_file(file, golden, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(want.load(golden)) << "no stored picture " << golden;

    // Each region holds one thing; any of them missing moves its difference far past the bound.
    struct Region {
        const char* what;
        int x0, y0, x1, y1;
    } regions[] = {
        {"lit box", 140, 65, 195, 115},
        {"screen sprite", 10, 130, 70, 170},
        {"screen label", 260, 8, 312, 48},
        {"world text", 66, 52, 108, 80},
        {"GUI button", 10, 10, 100, 46},
        {"ground and shadow", 100, 100, 220, 150},
        {"bold left-aligned label", 244, 120, 316, 176},
    };
    for (const Region& r : regions)
        EXPECT_LT(got.diff(want, r.x0, r.y0, r.x1, r.y1), 12.0)
            << r.what << " (see " << file << ")";
    EXPECT_LT(got.diff(want, 0, 0, got.w, got.h), 4.0) << "whole picture (see " << file << ")";
    // The sun's shadow is one tap of the shadow map, whose linear compare blends the 2x2 texels
    // around the point (four taps did the same over a texel more): its edge may land a pixel
    // either way of the stored picture's, the shadow itself may not move. At most 2% of the
    // pixels around the box's shadow differ by more than 8 levels (48 of 2,400; the change from
    // four taps to one moved 6).
    EXPECT_LE(got.pixelsDiffering(want, 120, 90, 200, 120, 8), 48)
        << "the box's shadow (see " << file << ")";
}

TEST(GoldenScreenshot, SpritesAndLabelsOfTheWindowMatchTheHeadlessPainter) {
    // The window draws the same 2D draw list that headless runs rasterise; sprites and labels
    // land in the same places as in the stored picture.
    const auto file = shoot("golden", "320x180");
    Picture got, want;
    ASSERT_TRUE(got.load(file));
    ASSERT_TRUE(want.load(testsupport::fixtures("render") + "/golden.png"));
    EXPECT_LT(got.diff(want, 10, 130, 70, 170), 12.0) << "screen sprite (see " << file << ")";
    EXPECT_LT(got.diff(want, 260, 8, 312, 48), 12.0) << "screen label (see " << file << ")";
    // Alignment, pixel offset and weight as the GUI layer draws them, so the bound is tight: the
    // regular face alone is about 11 off, lines lined up by the anchor instead of the alignment
    // about 6.
    EXPECT_LT(got.diff(want, 244, 120, 316, 176), 3.0)
        << "bold left-aligned label (see " << file << ")";
}

TEST(GoldenScreenshot, TheSamePictureOnOpenGlEs3) {
    // The phone's path: an OpenGL ES 3 context (Mesa has one) draws the same picture.
    setenv("TRUCKGAME_GL", "es", 1);
    const auto file = shoot("golden", "320x180");
    unsetenv("TRUCKGAME_GL");
    Picture got, want;
    ASSERT_TRUE(got.load(file));
    ASSERT_TRUE(want.load(testsupport::fixtures("render") + "/golden.png"));
    EXPECT_LT(got.diff(want, 0, 0, got.w, got.h), 4.0) << "see " << file;
    EXPECT_LT(got.diff(want, 140, 65, 195, 115), 12.0) << "lit box (see " << file << ")";
}

TEST(GoldenScreenshot, AtARenderScaleThe3DViewIsCoarserAndThe2DAsSharp) {
    // The 3D view drawn at a quarter of the pixels and stretched; sprites, labels and the GUI
    // drawn over it at full resolution.
    const auto file = shoot("golden", "320x180", {}, {"--render-scale", "0.5"});
    Picture got, want;
    ASSERT_TRUE(got.load(file));
    ASSERT_TRUE(want.load(testsupport::fixtures("render") + "/golden.png"));
    ASSERT_EQ(got.w, 320);
    EXPECT_LT(got.diff(want, 244, 120, 316, 176), 3.0)
        << "bold left-aligned label (see " << file << ")";
    EXPECT_LT(got.diff(want, 260, 8, 312, 48), 12.0) << "screen label (see " << file << ")";
    EXPECT_LT(got.diff(want, 10, 130, 70, 170), 12.0) << "screen sprite (see " << file << ")";
    EXPECT_LT(got.diff(want, 10, 10, 100, 46), 12.0) << "GUI button (see " << file << ")";
    // The box is where it was, its edges softer: the picture under it is not the full one.
    EXPECT_LT(got.diff(want, 140, 65, 195, 115), 20.0) << "lit box (see " << file << ")";
    EXPECT_GT(got.diff(want, 140, 65, 195, 115), 0.3)
        << "lit box drawn in full (see " << file << ")";
}

TEST(Renderer, SmallRunTimeMeshesOfOneLookShareADrawCall) {
    const auto dump = testsupport::tempDir() / "dump.json";
    shoot("marks", "320x180", dump);
    std::ifstream in(dump);
    const auto d = nlohmann::json::parse(in);
    EXPECT_EQ(d["render"]["meshesDrawn"], 100);
    // Sky, one merged draw for the marks and one for their shadows.
    EXPECT_LE(d["render"]["drawCalls"], 4);
}

TEST(Renderer, TheShadowMapIsRedrawnWhenACasterOrTheSunMovesAndKeptOtherwise) {
    registerProbes();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    constexpr int kW = 320, kH = 180;
    pf::Window window;
    pf::Renderer renderer;
    std::string error;
    pf::Window::Options wo;
    wo.width = kW;
    wo.height = kH;
    wo.vsync = false;
    ASSERT_TRUE(window.open(wo, error) && renderer.init(error)) << error;
    pf::EngineOptions eo = testsupport::fixtureOptions("render");
    eo.width = kW;
    eo.height = kH;
    eo.headless = false;
    auto engine = testsupport::startEngine(eo, "golden");
    struct Frame {
        bool reused;
        std::vector<uint8_t> px;
    };
    auto frame = [&] {
        renderer.beginFrame(kW, kH);
        engine->frame(1.0f / 60);
        Frame f{renderer.stats().shadowMapReused, renderer.readPixels()};
        window.swap();
        renderer.endFrame();
        return f;
    };
    // Bytes that differ between two pictures.
    auto differs = [&](const Frame& a, const Frame& b) {
        long n = 0;
        for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
        return n;
    };
    frame();
    const Frame still = frame();
    EXPECT_TRUE(still.reused);
    const Frame again = frame();
    EXPECT_TRUE(again.reused);
    EXPECT_EQ(differs(still, again), 0);

    pf::Object* box = engine->scene()->find("Box");
    box->translate(pf::Vec3(0, 0, 0.5f));
    const Frame moved = frame();
    EXPECT_FALSE(moved.reused);
    const Frame movedStill = frame();
    EXPECT_TRUE(movedStill.reused);
    EXPECT_EQ(differs(moved, movedStill), 0);
    // Moved back: the same picture as before it moved, shadow and all.
    box->translate(pf::Vec3(0, 0, -0.5f));
    const Frame back = frame();
    EXPECT_FALSE(back.reused);
    EXPECT_EQ(differs(back, still), 0);

    engine->scene()->find("Sun")->setEulerAngles({40, -30, 0});
    const Frame sunMoved = frame();
    EXPECT_FALSE(sunMoved.reused);
    EXPECT_GT(differs(sunMoved, still), 0);
    EXPECT_TRUE(frame().reused);
}

TEST(GoldenScreenshot, ABlankPictureFailsTheComparison) {
    // The tolerance is tight enough that a renderer drawing only the sky would not pass.
    Picture want;
    ASSERT_TRUE(want.load(testsupport::fixtures("render") + "/golden.png"));
    Picture sky = want;
    for (size_t i = 0; i < sky.px.size(); i += 4) {
        sky.px[i] = 150, sky.px[i + 1] = 190, sky.px[i + 2] = 230;
    }
    EXPECT_GT(sky.diff(want, 140, 65, 195, 115), 12.0);
    EXPECT_GT(sky.diff(want, 10, 130, 70, 170), 12.0);
    EXPECT_GT(sky.diff(want, 10, 10, 100, 46), 12.0);
}

TEST(Window, RunsSixtyFramesUnderTheOffscreenDriverAndQuits) {
    const auto dir = testsupport::tempDir();
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '") +
                            TRUCKGAME_BINARY + "' --scenes '" + testsupport::fixtures("render") +
                            "' --scene window --frames 60 --size 640x360 --data-dir '" +
                            (dir / "data").string() + "' --dump '" + (dir / "dump.json").string() +
                            "' 2>'" + (dir / "err.txt").string() + "'";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::ifstream in(dir / "dump.json");
    const auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["frame"], 60);
    EXPECT_EQ(dump["screen"], nlohmann::json::array({640, 360}));
    // The box in front is drawn, the sphere behind the camera is not; the sprite makes a call too.
    EXPECT_EQ(dump["render"]["meshesDrawn"], 1);
    EXPECT_GE(dump["render"]["drawCalls"], 3);
}

TEST(Window, ScreenSizeFollowsAResizeBeforeTheNextFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    pf::Window window;
    std::string error;
    pf::Window::Options o;
    o.width = 640;
    o.height = 360;
    ASSERT_TRUE(window.open(o, error)) << error;
    window.pumpEvents();
    EXPECT_EQ(pf::Input::screenWidth(), 640);
    EXPECT_EQ(pf::Input::screenHeight(), 360);
    window.setSize(800, 600);
    window.pumpEvents();
    EXPECT_EQ(pf::Input::screenWidth(), 800);
    EXPECT_EQ(pf::Input::screenHeight(), 600);
    EXPECT_EQ(window.drawableWidth(), 800);
}

}  // namespace
