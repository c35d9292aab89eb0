// The parked lorries and trailers that stand as obstacles (levels 8, 16 and 19) are drawn as
// vehicles on their colliders: the drawing adds no collider of its own, and in the collider's
// frame it meets the collider's two ends (a bumper or the doors there, not a gap a truck could
// touch unseen, nor an overhang it could pass through), stands on its foot and reaches its top,
// and the box's sides lie on the collider's sides. A dressing turned the wrong way, shifted or
// left the size of another obstacle fails here.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

using pf::Vec3;

struct Box {
    Vec3 lo{1e9f}, hi{-1e9f};
    void add(Vec3 p) { lo = glm::min(lo, p), hi = glm::max(hi, p); }
};

bool under(const pf::Object* o, const pf::Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

TEST(ParkedVehicles, EachDrawsAVehicleOnItsColliderAndAddsNoneOfItsOwn) {
    for (int level : {8, 16, 19}) {
        SCOPED_TRACE("level_" + std::to_string(level));
        auto e = levelroutes::openLevel(level);
        int seen = 0;
        for (const auto& p : e->scene()->objects()) {
            if (p->name != "ParkedTruck" && p->name != "ParkedTrailer") continue;
            SCOPED_TRACE(p->name + " at z " + std::to_string(p->position().z));
            ++seen;
            const auto* c = p->getComponent<pf::BoxCollider>();
            ASSERT_NE(c, nullptr);
            const Vec3 clo = c->center - c->size * 0.5f, chi = c->center + c->size * 0.5f;
            // Everything drawn under it, and its paint box alone, in the collider's frame.
            Box all, body;
            int drawn = 0;
            for (const auto& o : e->scene()->objects()) {
                if (o.get() == p.get() || !under(o.get(), p.get())) continue;
                EXPECT_TRUE(o->getComponents<pf::Collider>().empty())
                    << "'" << o->name << "' of the parked vehicle has a collider";
                for (auto* m : o->getComponents<pf::MeshRenderer>()) {
                    const auto mesh = m->resolvedMesh();
                    if (!mesh) continue;
                    ++drawn;
                    Vec3 lo, hi;
                    mesh->bounds(lo, hi);
                    for (int k = 0; k < 8; ++k) {
                        const Vec3 q = p->inverseTransformPoint(o->transformPoint(
                            {k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z}));
                        all.add(q);
                        if (o->name == "Box") body.add(q);
                    }
                }
            }
            ASSERT_GT(drawn, 10) << "a plain box, not a vehicle";
            ASSERT_LT(body.lo.x, body.hi.x) << "no paint box";
            const int along = c->size.x > c->size.z ? 0 : 2, across = 2 - along;
            EXPECT_NEAR(all.lo[along], clo[along], 0.03f) << "one end";
            EXPECT_NEAR(all.hi[along], chi[along], 0.03f) << "the other end";
            EXPECT_NEAR(all.lo.y, clo.y, 0.02f) << "on the ground";
            EXPECT_GE(all.hi.y, chi.y - 0.05f) << "up to the top";
            EXPECT_LE(all.hi.y, chi.y + 0.45f) << "a cab's roof at most over it";
            EXPECT_NEAR(body.lo[across], clo[across], 0.07f) << "the box's side";
            EXPECT_NEAR(body.hi[across], chi[across], 0.07f) << "the box's other side";
            EXPECT_NEAR(body.hi.y, chi.y, 0.06f) << "the box's top";
            // Mirrors may stand out of the sides as a real lorry's do; nothing else much.
            EXPECT_GE(all.lo[across], clo[across] - 0.3f);
            EXPECT_LE(all.hi[across], chi[across] + 0.3f);
        }
        EXPECT_GT(seen, 0) << "no parked vehicle found";
    }
}

}  // namespace
