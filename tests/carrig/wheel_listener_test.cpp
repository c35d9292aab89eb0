// The on-screen steering wheel listens to its picture through the picture's PointerEvents, a
// component of another object: the picture may outlive the wheel.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerEvents.h"
#include "support/GameEngine.h"

namespace {

constexpr float kFrame = 1.0f / 60;

/// A point on the rim of the rig's wheel (centre 200, 200), `deg` clockwise from straight up.
pf::Vec2 rim(float deg) {
    const float r = glm::radians(deg);
    return pf::Vec2(200, 200) + 80.0f * pf::Vec2(std::sin(r), std::cos(r));
}

void touch(pf::Engine& e, pf::TouchPhase phase, float deg) {
    pf::Input::touchEvent(1, phase, rim(deg));
    e.frame(kFrame);
}

}  // namespace

TEST(SteeringWheel, ItsPictureOutlivingItTakesTheFingerWithoutCallingIt) {
    using pf::TouchPhase;
    auto e = testsupport::gameEngine("carrig", "rig", pf::Platform::Android);
    e->frame(kFrame);
    pf::Scene& s = *e->scene();
    touch(*e, TouchPhase::Began, 0);
    touch(*e, TouchPhase::Moved, 20);
    // Destroyed in the middle of the drag; it is gone at the end of this frame.
    s.destroy(s.findById("wheelInput"));
    e->frame(kFrame);
    ASSERT_EQ(s.findById("wheelInput"), nullptr);
    for (float a = 30; a <= 90; a += 10) touch(*e, TouchPhase::Moved, a);
    touch(*e, TouchPhase::Ended, 90);
    // A new press, drag and release on the picture.
    touch(*e, TouchPhase::Began, 0);
    touch(*e, TouchPhase::Moved, -30);
    touch(*e, TouchPhase::Ended, -30);
    const auto* events = s.findById("wheelImage")->getComponent<pf::PointerEvents>();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->triggers.empty());  // the wheel's entries went with it
}
