// The ground a wheel stands on, destroyed under it: what the wheel mesh reads of it afterwards.

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "support/GameEngine.h"

TEST(WheelAlignment, TheGrassDestroyedUnderARollingTyreStopsItsDustAtOnce) {
    // The wheel's ground hit stays as the last physics step left it until the next step; a frame
    // without one (a fast screen) reads it after the yard's destroyAfter has removed the yard.
    auto e = testsupport::gameEngine("truck", "yard");
    pf::Scene& s = *e->scene();
    pf::Ref<pf::Object> yard = s.findById("yard");
    auto* wheel = s.findById("fl")->getComponent<pf::PhysicsWheel>();
    auto* dust = s.findById("fl")->getComponent<pf::ParticleEmitter>();
    wheel->motorTorque = 5000;
    bool dusty = false;
    for (int i = 0; i < 200 && yard; ++i) {
        e->frame(0.02f);  // one physics step a frame, before the updates
        dusty = dust->emit;
    }
    ASSERT_FALSE(yard) << "the yard's destroyAfter never ran";
    EXPECT_TRUE(dusty);  // rolling on the grass up to its last frame
    const auto hit = wheel->groundHit();
    ASSERT_TRUE(hit.has_value());  // not stepped since: the hit on the grass is still there
    EXPECT_FALSE(hit->collider);

    e->frame(0.01f);  // no physics step in this frame
    EXPECT_FALSE(dust->emit);
    testsupport::frames(*e, 30, 0.01f);
    EXPECT_FALSE(wheel->isGrounded());  // falling now
    EXPECT_FALSE(dust->emit);
}
