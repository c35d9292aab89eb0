// Screen sprites and labels: placement from the anchor, hit tests at the edges, scene-file fields,
// the dump; textures by name.

#include <array>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "support/RunGame.h"

using namespace uitest;

namespace {

nlohmann::json objectEntry(const nlohmann::json& dump, const std::string& name) {
    for (auto& o : dump["objects"])
        if (o["name"] == name) return o;
    return nullptr;
}

TEST(ScreenSprite, HitTestAtTheFourEdgesWithTheAnchorInTheMiddle) {
    auto e = makeEngine("sprites");
    auto* s = e->scene()->findById("mid")->getComponent<pf::ScreenSprite>();
    // Anchor (640, 360); rect (-50, -25, 100, 50): the rectangle spans x 590..690, y
    // 335..385.
    EXPECT_EQ(s->screenRect(), (pf::Rect{590, 335, 100, 50}));
    struct Case {
        float x, y;
        bool hit;
        const char* where;
    };
    for (Case c :
         {Case{590, 360, true, "left edge"}, Case{589.9f, 360, false, "just left"},
          Case{690, 360, false, "right edge"}, Case{689.9f, 360, true, "just inside right"},
          Case{640, 335, true, "bottom edge"}, Case{640, 334.9f, false, "just below"},
          Case{640, 385, false, "top edge"}, Case{640, 384.9f, true, "just inside top"},
          Case{590, 335, true, "bottom-left corner"}, Case{690, 385, false, "top-right corner"}})
        EXPECT_EQ(s->hitTest({c.x, c.y}), c.hit) << c.where;
    // Moving the object moves the anchor; a disabled sprite or an inactive object never hits.
    e->scene()->findById("mid")->setLocalPosition({0.25f, 0.5f, 2});
    EXPECT_TRUE(s->hitTest({300, 360}));
    EXPECT_FALSE(s->hitTest({640, 360}));
    s->setEnabled(false);
    EXPECT_FALSE(s->hitTest({300, 360}));
    s->setEnabled(true);
    e->scene()->findById("mid")->setActive(false);
    EXPECT_FALSE(s->hitTest({300, 360}));
    // With the anchor at the bottom-left corner the rectangle is in plain screen pixels.
    auto* corner = e->scene()->findById("corner")->getComponent<pf::ScreenSprite>();
    EXPECT_EQ(corner->screenRect(), (pf::Rect{10, 20, 30, 40}));
}

TEST(ScreenSprite, FieldsFromTheSceneFileAndTheDump) {
    auto e = makeEngine("sprites", pf::Platform::Desktop, 800, 600);
    e->frame(kDt);
    const auto d = e->dump();
    const auto mid = objectEntry(d, "Middle")["sprite"];
    EXPECT_EQ(mid["rect"], nlohmann::json::array({-50, -25, 100, 50}));
    EXPECT_EQ(mid["screenRect"], nlohmann::json::array({350, 275, 100, 50}));
    EXPECT_EQ(mid["texture"], "Dot");
    EXPECT_NEAR(mid["color"][3].get<float>(), 0.35f, 1e-6);
    EXPECT_EQ(mid["enabled"], true);
    EXPECT_EQ(mid["depth"], 2);
    EXPECT_EQ(objectEntry(d, "Corner")["sprite"]["texture"], nullptr);
    EXPECT_EQ(objectEntry(d, "Off")["sprite"]["enabled"], false);

    const auto label = objectEntry(d, "Timer")["label"];
    EXPECT_EQ(label["text"], "30");
    EXPECT_EQ(label["fontSize"], 35);
    EXPECT_EQ(label["anchor"], "MiddleCenter");
    EXPECT_EQ(label["alignment"], "Center");
    EXPECT_EQ(label["bold"], true);
    EXPECT_EQ(label["screenPosition"], nlohmann::json::array({200, 540}));
    EXPECT_EQ(label["pixelOffset"], nlohmann::json::array({0, -4}));
    EXPECT_EQ(label["enabled"], true);
}

/// The colour of the overlay's picture at a GUI point (origin top-left), red, green and blue.
std::array<int, 3> colourAt(const std::vector<uint8_t>& px, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
}

TEST(ScreenSprite, OverlayDrawsOnlyEnabledSpritesByDepth) {
    using RGB = std::array<int, 3>;
    const RGB red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, white{255, 255, 255},
        black{0, 0, 0};
    // The squares are listed against their depths: drawn in the scene's order the largest, last
    // one would cover the middle.
    auto e = makeEngine("depth");
    e->frame(kDt);
    auto px = pf::Gui::rasterize(1280, 720, {0, 0, 0, 1});
    EXPECT_EQ(colourAt(px, 640, 360), red) << "the top square (depth 3) covers the others";
    EXPECT_EQ(colourAt(px, 670, 360), blue) << "depth 2 over depth 1";
    EXPECT_EQ(colourAt(px, 690, 360), white) << "depth 1 alone";
    EXPECT_EQ(colourAt(px, 710, 360), black) << "nothing";
    // The disabled square at depth 5 would be on top of them all: enabled, it is.
    auto* hidden = e->scene()->findById("hidden")->getComponent<pf::ScreenSprite>();
    hidden->setEnabled(true);
    e->frame(kDt);
    px = pf::Gui::rasterize(1280, 720, {0, 0, 0, 1});
    EXPECT_EQ(colourAt(px, 640, 360), green);
    EXPECT_EQ(colourAt(px, 695, 360), white) << "the larger bottom square still shows around it";

    // In the label scene: the textured sprite and the label's glyphs draw; the disabled sprite and
    // the corner sprite without a texture draw nothing.
    e = makeEngine("sprites");
    e->frame(kDt);
    EXPECT_GT(pf::Gui::drawnVertexCount(), 4);
    e->scene()->findById("mid")->getComponent<pf::ScreenSprite>()->setEnabled(false);
    e->scene()->findById("timer")->getComponent<pf::ScreenLabel>()->setEnabled(false);
    e->frame(kDt);
    EXPECT_EQ(pf::Gui::drawnVertexCount(), 0);
}

TEST(ScreenSprite, OverlayFollowsActivationAdditionAndDestruction) {
    // Sprites and labels are drawn from the scene's screen layer, which they join and leave as
    // they go live and stop being live.
    auto e = makeEngine("sprites");
    e->frame(kDt);
    const int all = pf::Gui::drawnVertexCount();
    pf::Object* mid = e->scene()->findById("mid");
    pf::Object* timer = e->scene()->findById("timer");
    mid->setActive(false);
    e->frame(kDt);
    EXPECT_LT(pf::Gui::drawnVertexCount(), all);
    mid->setActive(true);
    e->frame(kDt);
    EXPECT_EQ(pf::Gui::drawnVertexCount(), all);

    auto* added = e->scene()->createObject("Added")->addComponent<pf::ScreenSprite>();
    added->rect = {0, 0, 10, 10};
    added->texture = mid->getComponent<pf::ScreenSprite>()->texture;
    e->frame(kDt);
    EXPECT_EQ(pf::Gui::drawnVertexCount(), all + 4);

    e->scene()->destroy(timer->getComponent<pf::ScreenLabel>());
    e->scene()->destroy(mid);
    e->scene()->destroy(&added->object());
    e->frame(kDt);  // they go at the end of this frame
    e->frame(kDt);
    EXPECT_EQ(pf::Gui::drawnVertexCount(), 0);
}

TEST(Resources, TexturesByNameAreSharedAndAMissingNameIsEmpty) {
    auto e = makeEngine("empty");
    auto a = pf::Resources::texture("Dot");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 2);
    EXPECT_EQ(a->height, 2);
    // Rows from the top: the first pixel is red, the last one half-transparent white.
    EXPECT_EQ(std::vector<uint8_t>(a->pixels.begin(), a->pixels.begin() + 4),
              (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(a->pixels[15], 128);
    EXPECT_EQ(pf::Resources::texture("Dot"), a);  // loaded once, shared

    pf::Log::clear();
    EXPECT_EQ(pf::Resources::texture("Stars_9"), nullptr);
    EXPECT_EQ(pf::Resources::texture("Stars_9"), nullptr);
    EXPECT_EQ(pf::Resources::texture("dot"), nullptr);  // names are case-sensitive
    EXPECT_THAT(pf::Log::lines(), ::testing::ElementsAre(::testing::HasSubstr("Stars_9"),
                                                         ::testing::HasSubstr("dot")));
}

TEST(Resources, PicturesReadAheadMatchTheFilesAndOnlyNamesOfPicturesAreRead) {
    auto e = makeEngine("empty");
    // Each picture as read on its own, straight from its file.
    auto fromFile = [](const std::string& name) {
        const auto file = pf::Resources::findAsset(name, {".png", ".tga"});
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        return pf::Resources::decodeTexture(name, bytes.data(), bytes.size());
    };
    const std::vector<std::string_view> pictures = {"Dot", "pedal_brake", "road", "steering_wheel"};
    pf::Resources::clear();
    pf::Resources::prefetch(
        {"Dot", "pedal_brake", "Dot", "no such picture", "road", "Truck", "", "steering_wheel"});
    pf::Log::clear();
    for (const std::string_view view : pictures) {
        const std::string name(view);
        SCOPED_TRACE(name);
        const auto want = fromFile(name);
        ASSERT_NE(want, nullptr);
        const auto got = pf::Resources::texture(name);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->name, name);
        EXPECT_EQ(got->width, want->width);
        EXPECT_EQ(got->height, want->height);
        EXPECT_EQ(got->pixels, want->pixels);
        EXPECT_EQ(pf::Resources::texture(name), got);  // and shared from then on
    }
    pf::Resources::endPrefetch();
    EXPECT_TRUE(pf::Log::lines().empty());
    // Read ahead but not asked for before the end: read from the file when asked later.
    pf::Resources::clear();
    pf::Resources::prefetch(pictures);
    pf::Resources::endPrefetch();
    const auto late = pf::Resources::texture("road");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->pixels, fromFile("road")->pixels);
}

TEST(Resources, SceneNamingAMissingTextureIsRefused) {
    auto e = makeEngine("empty");
    try {
        e->loadSceneNow("missing_texture");
        FAIL() << "the scene was accepted";
    } catch (const pf::SceneError& err) {
        const std::string m = err.what();
        EXPECT_THAT(m, ::testing::HasSubstr("missing_texture.json"));
        EXPECT_THAT(m, ::testing::HasSubstr("texture"));
        EXPECT_THAT(m, ::testing::HasSubstr("Stars_9"));
    }
    EXPECT_EQ(e->scene()->name(), "empty");
}

}  // namespace
