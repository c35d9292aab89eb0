// The levels' surroundings are scenery only: nothing under a level's "Surroundings" object has a
// collider, and every mesh there stands clear of every collider of the course, crossing roads and
// parked vehicles included, so dressing a level never changes its driving and a prop never shows
// up inside the fences. Levels 1 and 2 line their road with lamp posts just outside the fences
// (a lamp's arm may reach over the fence, so a lamp counts by its post); from level 3 on the
// scenery keeps 10 m off, which leaves a reworked course room to move.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

struct Rect {
    float x0 = 1e9f, z0 = 1e9f, x1 = -1e9f, z1 = -1e9f;
    std::string name;
    void add(pf::Vec3 p) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    }
};

// The nearest the two rectangles come in x and z (0 when they overlap).
float gap(const Rect& a, const Rect& b) {
    const float dx = std::max({a.x0 - b.x1, b.x0 - a.x1, 0.0f});
    const float dz = std::max({a.z0 - b.z1, b.z0 - a.z1, 0.0f});
    return std::hypot(dx, dz);
}

// The world rectangle round a local box, through the object's whole transform.
Rect around(const pf::Object& o, pf::Vec3 lo, pf::Vec3 hi) {
    Rect r;
    r.name = o.name;
    for (int k = 0; k < 8; ++k)
        r.add(o.transformPoint({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z}));
    return r;
}

bool under(const pf::Object* o, const pf::Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

TEST(Surroundings, ScenerySitsWellOutsideEveryLevelsColliders) {
    for (int level = 1; level <= 26; ++level) {
        const float clear = level <= 2 ? 0.3f : 10.0f;
        SCOPED_TRACE("level_" + std::to_string(level));
        auto e = levelroutes::openLevel(level);
        const pf::Object* root = nullptr;
        for (const auto& o : e->scene()->objects())
            if (o->name == "Surroundings") root = o.get();
        ASSERT_NE(root, nullptr) << "no Surroundings object";
        std::vector<Rect> course, props;
        for (const auto& o : e->scene()->objects()) {
            const bool scenery = under(o.get(), root);
            for (auto* c : o->getComponents<pf::Collider>()) {
                EXPECT_FALSE(scenery)
                    << "'" << o->name << "' among the surroundings has a collider";
                if (scenery) continue;
                if (auto* b = dynamic_cast<pf::BoxCollider*>(c)) {
                    // The ground everything stands on is not part of the course.
                    if (o->name == "Terrain" && b->size.x >= 100) continue;
                    course.push_back(
                        around(*o, b->center - b->size * 0.5f, b->center + b->size * 0.5f));
                } else if (auto* s = dynamic_cast<pf::SphereCollider*>(c)) {
                    course.push_back(around(*o, s->center - pf::Vec3(s->radius),
                                            s->center + pf::Vec3(s->radius)));
                }
            }
            if (!scenery) continue;
            if (o->name == "LampPost") {
                props.push_back(around(*o, {-0.2f, 0, -0.2f}, {0.2f, 7, 0.2f}));
                continue;
            }
            for (auto* m : o->getComponents<pf::MeshRenderer>()) {
                const auto mesh = m->resolvedMesh();
                if (!mesh) continue;
                pf::Vec3 lo, hi;
                mesh->bounds(lo, hi);
                props.push_back(around(*o, lo, hi));
            }
        }
        ASSERT_FALSE(props.empty()) << "nothing drawn among the surroundings";
        for (const Rect& p : props)
            for (const Rect& c : course)
                EXPECT_GE(gap(p, c), clear)
                    << "'" << p.name << "' at x " << p.x0 << ".." << p.x1 << ", z " << p.z0 << ".."
                    << p.z1 << " is " << gap(p, c) << " m from '" << c.name << "' at x " << c.x0
                    << ".." << c.x1 << ", z " << c.z0 << ".." << c.z1;
    }
}

}  // namespace
