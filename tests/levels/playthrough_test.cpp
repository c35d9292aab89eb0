// A new player's way through the first fifteen levels: a fresh store, each level won by its
// route, then "next" on the results panel, through the "loading" scene, into the next level.

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "platform/ui/ScreenSprite.h"

namespace {

/// A finger tap in the middle of the sprite of the object named `name`.
bool tapObject(pf::Engine& e, const std::string& name) {
    pf::Object* o = e.scene()->find(name);
    auto* s = o ? o->getComponent<pf::ScreenSprite>() : nullptr;
    if (!s) return false;
    const pf::Rect r = s->screenRect();
    const pf::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    pf::Input::touchEvent(20, pf::TouchPhase::Began, at);
    e.frame(1.0f / 60);
    pf::Input::touchEvent(20, pf::TouchPhase::Ended, at);
    e.frame(1.0f / 60);
    return true;
}

}  // namespace

TEST(PlayThrough, FromAFreshStoreLevelOneToFifteenByNextThroughLoading) {
    auto e = levelroutes::openLevel(1);
    for (int n = 1; n <= 14; ++n) {
        ASSERT_EQ(e->scene()->name(), "level_" + std::to_string(n));
        const auto& lr = levelroutes::of(n);
        {
            testsupport::RouteDriver d(*e, lr.route(*e));
            const testsupport::RouteResult r = d.drive(lr.maxSeconds);
            ASSERT_TRUE(r.won) << "level " << n << ": " << r.message;
        }
        EXPECT_EQ(e->settings().getString("level" + std::to_string(n + 1), ""), "unlocked");
        ASSERT_TRUE(tapObject(*e, "NextButton")) << "level " << n;
        for (int i = 0; i < 10 && e->scene()->name() != "level_" + std::to_string(n + 1); ++i)
            e->frame(1.0f / 60);
        const nlohmann::json dump = e->dump();
        const auto& scenes = dump["scenes"];
        ASSERT_GE(scenes.size(), 2u);
        EXPECT_EQ(scenes[scenes.size() - 2]["name"], "loading") << "before level " << n + 1;
    }
    EXPECT_EQ(e->scene()->name(), "level_15");
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(e->settings().getString("level" + std::to_string(n) + "star", ""), "3") << n;
}
