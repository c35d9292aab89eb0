// Rules of the levels' scene data that once let a careless drive through: a trailer swung wide
// rode over the fences (its floor stands higher than they do), and crates shed onto a bridge deck
// or a speed bump landed on a surface the cargo rule does not watch.

#include <string>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "level/k_LevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace {

using testsupport::kDt;

std::string result(pf::Engine& e) {
    auto* lm = e.scene()->findById("lm")->getComponent<k_LevelManager>();
    return lm->resultLabel ? lm->resultLabel->text : "";
}

}  // namespace

// A sharp turn to the right swings the hitched trailer's inner side into a fence lower than its
// floor: the trailer's crash, not the truck's.
TEST(TrailerSwing, IntoAFenceLowerThanItsFloorCrashes) {
    pf::EngineOptions o = testsupport::fixtureOptions("driving");
    o.assetsDir = testsupport::gameAssets();
    auto e = testsupport::startEngine(o, "fence_swing");
    auto* truck = e->scene()->findById("truck");
    auto& wheel = truck->getComponent<k_CamionManejo>()->volante;
    pf::Input::keyEvent("W", true);
    for (int i = 0; i < 60 * 10 && !k_LevelManager::gameEnded; ++i) {
        wheel->angle = i > 30 ? -500.0f : 0.0f;  // full lock right once rolling
        e->frame(kDt);
    }
    pf::Input::keyEvent("W", false);
    ASSERT_TRUE(k_LevelManager::gameEnded) << "the trailer rode over the fence";
    EXPECT_EQ(result(*e), "Oh no, you have crashed!");
}

// A crate landing on level 23's bridge deck ends the level with the cargo message.
TEST(CargoOnADeck, EndsTheLevel) {
    auto e = levelroutes::openLevel(23);
    e->settings().setString("dil", "eng");
    e->frame(kDt);
    pf::Object* crate = e->scene()->findById("crate2");
    ASSERT_NE(crate, nullptr);
    crate->setPosition({0, 3.0f, 36});  // over the deck's middle, 1.5 m above it
    for (int i = 0; i < 120 && !k_LevelManager::gameEnded; ++i) e->frame(kDt);
    EXPECT_EQ(result(*e), "Cargo !! Crashed!");
}

// In the cargo levels every surface a crate can land on is one the cargo rule sees: no collider
// carries a name that is harmless to the truck but unknown to the cargo rule.
TEST(CargoLevels, NameEverySurfaceAsGround) {
    for (int n : {11, 18, 23}) {
        auto e = levelroutes::openLevel(n);
        for (const auto& o : e->scene()->objects())
            for (auto* c : o->getComponents<pf::Collider>()) {
                if (c->isTrigger) continue;
                EXPECT_TRUE(o->name != "road" && o->name != "Bridge" && o->name != "Ground")
                    << "level " << n << ": " << o->id() << " is named " << o->name;
            }
    }
}
