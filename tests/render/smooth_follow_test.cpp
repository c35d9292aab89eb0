// The chase camera: settles behind and above its target, swings round with damping when the
// target turns, follows height changes with damping, and always looks at the target.

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/render/FollowCamera.h"
#include "support/GameEngine.h"

namespace {

class Follow : public ::testing::Test {
  protected:
    void SetUp() override {
        engine = testsupport::startEngine(testsupport::fixtureOptions("render"), "follow");
        truck = engine->scene()->find("Truck");
        chase = engine->scene()->find("Chase");
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine->frame(1.0f / 60);
    }
    void expectLooksAtTruck() const {
        const pf::Vec3 want = glm::normalize(truck->position() - chase->position());
        EXPECT_GT(glm::dot(chase->forward(), want), 0.9999f);
    }
    std::unique_ptr<pf::Engine> engine;
    pf::Object* truck = nullptr;
    pf::Object* chase = nullptr;
};

TEST_F(Follow, SettlesBehindAndAboveAndLooksAtTheTarget) {
    run(600);
    const pf::Vec3 p = chase->position();
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 5, 1e-2);
    EXPECT_NEAR(p.z, -10, 1e-3);
    expectLooksAtTruck();
}

TEST_F(Follow, TurnsAndClimbsWithDampingNotAtOnce) {
    run(600);
    truck->setEulerAngles({0, 90, 0});  // now heading +x: behind is -x
    truck->setLocalPosition({truck->localPosition.x, 3, truck->localPosition.z});
    run(1);
    const pf::Vec3 early = chase->position();
    EXPECT_GT(early.z, -10.0f + 1e-4f);  // begun to swing round ...
    EXPECT_LT(early.x, -0.01f);
    EXPECT_GT(early.x, -5.0f);  // ... but far from done
    EXPECT_GT(early.y, 5.0f);
    EXPECT_LT(early.y, 6.0f);  // height follows at heightDamping 2 per second
    expectLooksAtTruck();

    run(600);
    const pf::Vec3 p = chase->position();
    EXPECT_NEAR(p.x, -10, 1e-2);
    EXPECT_NEAR(p.y, 8, 1e-2);
    EXPECT_NEAR(p.z, 0, 1e-2);
    expectLooksAtTruck();
}

TEST_F(Follow, DistanceAndHeightSetAtRunTimeTakeHold) {
    // What the camera button does on each return to the chase view.
    auto* f = chase->getComponent<pf::FollowCamera>();
    f->distance = 12;
    f->height = 5.5f;
    run(600);
    EXPECT_NEAR(chase->position().z, -12, 1e-3);
    EXPECT_NEAR(chase->position().y, 5.5f, 1e-2);
}

}  // namespace
