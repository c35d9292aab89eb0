// The goal beacon in every level: from the first frames it marks the goal zone, or, where a
// trailer waits to be hitched, the trailer's kingpin, and once the trailer is hitched the goal.
// Its arrow shows at the screen's edge while the point is out of view, and never over the HUD.

#include <gtest/gtest.h>

#include "aids/AidsGame.h"
#include "platform/physics/Joint.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/PlayTest.h"
#include "truck/k_EngancheCamion.h"
#include "truck/k_Trailer.h"

namespace {

using aidstest::json;
using pf::Vec3;

Vec3 point(const json& p) {
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// The goal each level's file names: "WinPoint" everywhere but in the yard decided by its
// zones, whose goal is the patch that starts the win manager.
pf::Object* goalOf(pf::Scene& s) {
    if (pf::Object* o = s.find("WinPoint")) return o;
    return s.find("GoalPatch");
}

TEST(GoalBeacon, MarksTheGoalOrTheWaitingTrailersKingpinInEveryLevel) {
    for (const std::string& name : aidstest::levels()) {
        SCOPED_TRACE(name);
        auto e = aidstest::level(name);
        testsupport::frames(*e, 3);
        pf::Scene& s = *e->scene();
        pf::Object* goal = goalOf(s);
        ASSERT_NE(goal, nullptr);
        const json beacon = aidstest::aids(*e)["beacon"];
        ASSERT_FALSE(beacon.is_null());
        k_EngancheCamion* hitch = nullptr;
        for (const auto& o : s.objects())
            if (auto* h = o->getComponent<k_EngancheCamion>(); h && h->enabled() && h->cfgJoint)
                hitch = h;
        pf::Object* kingpin = s.findWithTag("EngancheAcoplado");
        if (hitch && kingpin && !hitch->enganchado) {
            EXPECT_LT(glm::distance(point(beacon), kingpin->position()), 0.01f) << "the kingpin";
            hitch->Enganchar();
            testsupport::frames(*e, 1);
        }
        EXPECT_LT(glm::distance(point(aidstest::aids(*e)["beacon"]), goal->position()), 0.01f)
            << "the goal";
    }
}

// Level 2 opens with its bay behind the camera; level 1's bay lies ahead, in view.
TEST(GoalBeacon, AnArrowPointsTheWayWhileTheGoalIsOutOfView) {
    struct Row {
        const char* level;
        bool arrow;
    };
    for (const Row& row : {Row{"level_2", true}, Row{"level_1", false}}) {
        SCOPED_TRACE(row.level);
        auto e = aidstest::level(row.level);
        testsupport::frames(*e, 3);
        EXPECT_EQ(aidstest::drew("aids.arrow"), row.arrow);
        if (!row.arrow) continue;
        for (const pf::GuiRecord& g : aidstest::aidControls()) {
            if (g.name != "aids.arrow") continue;
            // Behind the truck: at the bottom of the screen, pointing down (90 degrees turns
            // the right-pointing picture clockwise, to point down).
            EXPECT_GT(g.rect.y, 720 * 0.5f);
            EXPECT_NEAR(g.rotation, 90, 45);
        }
    }
}

}  // namespace
