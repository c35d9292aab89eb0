// The reversing path the guide lines draw against where the vehicle really goes: the truck and
// its hitched trailer reverse 8 m on flat ground with the steering wheel held still, and every
// place the trailer's axle passes lies within 0.3 m of the path drawn in the first frame, for the
// wheel straight, turned a little and turned far enough to jack-knife. The truck alone follows
// its rear axle's arc the same way.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "aids/GuideLines.h"
#include "platform/physics/PhysicsWheel.h"
#include "support/PlayTest.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_PalancaCambios.h"
#include "truck/t_kontrolmobile.h"

namespace {

using pf::Vec3;

// The distance on the ground from `p` to the polyline `path`.
float offPath(const Vec3& p, const std::vector<Vec3>& path) {
    float best = 1e30f;
    const pf::Vec2 q{p.x, p.z};
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const pf::Vec2 a{path[i].x, path[i].z}, b{path[i + 1].x, path[i + 1].z};
        const pf::Vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0 ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::distance(q, a + ab * t));
    }
    return best;
}

Vec3 middle(const std::vector<pf::PhysicsWheel*>& wheels) {
    Vec3 sum(0.0f);
    for (auto* w : wheels) sum += w->object().position();
    return sum / static_cast<float>(wheels.size());
}

struct Case {
    const char* what;
    bool trailer;
    float steer;        // the front wheels' angle, degrees (positive right)
    float foldAtLeast;  // degrees between truck and trailer at the end
};

// Degrees between the two bodies' headings on the ground.
float fold(const pf::Object& a, const pf::Object& b) {
    const pf::Vec2 fa = glm::normalize(pf::Vec2(a.forward().x, a.forward().z));
    const pf::Vec2 fb = glm::normalize(pf::Vec2(b.forward().x, b.forward().z));
    return glm::degrees(std::acos(std::clamp(glm::dot(fa, fb), -1.0f, 1.0f)));
}

class ReversePath : public ::testing::TestWithParam<Case> {};

TEST_P(ReversePath, TheTrackedAxleStaysOnThePathDrawnAtTheStart) {
    const Case c = GetParam();
    auto e = gameEngine("aids", "towing");
    auto& wheel = comp<t_kontrolmobile>(*e, "wheel");
    auto& truck = comp<k_CamionManejo>(*e, "truck");
    if (!c.trailer) {
        // Unhitched and left behind, its brakes on: the truck drives alone.
        comp<k_EngancheCamion>(*e, "truck/hitch").Desenganchar();
        e->scene()->findById("trailer")->setPosition({60, 1.9f, 0});
    }
    testsupport::frames(*e, 30);  // settled on its wheels
    wheel.wheelFreeSpeed = 0;     // held where it is put
    wheel.angle = -12 * c.steer;  // the truck's rule: road wheels = wheel / -12
    comp<k_PalancaCambios>(*e, "lever").flip();
    testsupport::frames(*e, 2);
    ASSERT_TRUE(truck.palancaCambios->palancaReversa);
    ASSERT_NEAR(truck.FrontLeftWheel->steerAngle, c.steer, 1e-3f);
    const std::vector<Vec3> drawn = comp<GuideLines>(*e, "aids").path();
    ASSERT_GT(drawn.size(), 20u);

    std::vector<pf::PhysicsWheel*> tracked;
    if (c.trailer)
        tracked = e->scene()->findById("trailer")->findAllInChildren<pf::PhysicsWheel>();
    else
        tracked = {truck.backLeftWheel.get(), truck.backRightWheel.get()};
    const std::vector<pf::PhysicsWheel*> rear{truck.backLeftWheel.get(),
                                              truck.backRightWheel.get()};
    // The drawn path starts where the tracked axle stands.
    EXPECT_LT(offPath(middle(tracked), drawn), 0.05f);

    Input::keyEvent("W", true);
    float travelled = 0, worst = 0;
    Vec3 last = middle(rear);
    for (int f = 0; f < 60 * 30 && travelled < 8; ++f) {
        e->frame(kDt);
        const Vec3 now = middle(rear);
        travelled += glm::distance(pf::Vec2(now.x, now.z), pf::Vec2(last.x, last.z));
        last = now;
        worst = std::max(worst, offPath(middle(tracked), drawn));
    }
    Input::keyEvent("W", false);
    ASSERT_GE(travelled, 8.0f) << "the truck did not reverse 8 m";
    EXPECT_LT(worst, 0.3f) << c.what;
    if (c.trailer) {
        EXPECT_GE(fold(truck.object(), *e->scene()->findById("trailer")), c.foldAtLeast);
    }
    // And it got as far as the path's end.
    const Vec3 end = middle(tracked);
    EXPECT_LT(glm::distance(pf::Vec2(end.x, end.z), pf::Vec2(drawn.back().x, drawn.back().z)), 0.5f)
        << c.what;
}

const char* const kNames[] = {"TrailerStraight", "TrailerALittle", "TrailerJackKnifing",
                              "TruckAlone"};

INSTANTIATE_TEST_SUITE_P(
    WheelAngles, ReversePath,
    ::testing::Values(Case{"trailer, wheel straight", true, 0, 0},
                      Case{"trailer, wheel a little to the right", true, 8, 15},
                      // Folded 60 degrees after 8 m: a jack-knife.
                      Case{"trailer, wheel far to the left", true, -25, 45},
                      Case{"truck alone, wheel well to the right", false, 20, 0}),
    [](const auto& info) { return std::string(kNames[info.index]); });

}  // namespace
