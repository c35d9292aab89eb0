/*
 * Builds the Bullet shape for one collider handle from its component's fields and the object's
 * world scale. The result stays in the handle: the shape, its offset from the object, and any
 * triangles or heights that the shape reads in place. Mesh colliders without vertices of their own
 * take them from a small set of named primitives. The handle's owner must be settled before the
 * build, because it decides between a convex hull and a triangle mesh. A mesh that can't be built
 * is logged and leaves the handle without a shape.
 */
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"

// The physics world: Bullet shapes built from the colliders.

namespace pf {

// Replaces both lists for a known name; for any other it returns false and leaves them untouched.
bool PhysicsWorld::primitiveMesh(const std::string& name, std::vector<Vec3>& v,
                                 std::vector<int>& t) {
    if (name == "plane") {
        v = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        // This winding makes the plane's normals point up, along +y.
        t = {0, 2, 1, 0, 3, 2};
    } else if (name == "quad") {
        v = {{-.5f, -.5f, 0}, {.5f, -.5f, 0}, {.5f, .5f, 0}, {-.5f, .5f, 0}};
        t = {0, 2, 1, 0, 3, 2};
    } else if (name == "box") {
        v.clear();
        // The bits of a corner's index pick its signs, bit 0 for x, 1 for y and 2 for z: corner 5
        // is (.5, -.5, .5).
        for (int i = 0; i < 8; ++i)
            v.push_back(Vec3(i & 1 ? .5f : -.5f, i & 2 ? .5f : -.5f, i & 4 ? .5f : -.5f));
        t = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
             2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    } else {
        return false;
    }
    return true;
}

// --- Shapes -------------------------------------------------------------------------------------

void PhysicsWorld::Impl::buildShape(Collider::Handle& h) {
    Collider& c = *h.c;
    const Vec3 s = glm::abs(c.object().worldScale());
    // The old shape goes before the triangles it points to.
    h.shape.reset();
    h.mesh.reset();
    h.offset = btTransform(btQuaternion::getIdentity(), bt(c.center * s));
    const float maxS = std::max(s.x, std::max(s.y, s.z));
    if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        // Bullet takes half extents: a size of 2 at scale 3 gives 3.
        h.shape = std::make_unique<btBoxShape>(bt(glm::abs(box->size) * s * 0.5f));
    } else if (auto* sph = dynamic_cast<SphereCollider*>(&c)) {
        h.shape = std::make_unique<btSphereShape>(std::fabs(sph->radius) * maxS);
    } else if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
        const int axis = std::clamp(cap->direction, 0, 2);
        const float across = axis == 0   ? std::max(s.y, s.z)
                             : axis == 1 ? std::max(s.x, s.z)
                                         : std::max(s.x, s.y);
        const float r = std::fabs(cap->radius) * across;
        // The collider's height includes both caps, Bullet's only the part between them: height 2
        // with radius 0.5 leaves 1. A height under the diameter leaves 0, which is a sphere.
        const float straight = std::max(0.0f, std::fabs(cap->height) * s[axis] - 2 * r);
        if (axis == 0)
            h.shape = std::make_unique<btCapsuleShapeX>(r, straight);
        else if (axis == 1)
            h.shape = std::make_unique<btCapsuleShape>(r, straight);
        else
            h.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
    } else if (auto* cyl = dynamic_cast<CylinderCollider*>(&c)) {
        const float r = std::fabs(cyl->radius) * std::max(s.x, s.z);
        h.shape =
            std::make_unique<btCylinderShape>(btVector3(r, std::fabs(cyl->height) * s.y * 0.5f, r));
    } else if (auto* mc = dynamic_cast<MeshCollider*>(&c)) {
        std::vector<Vec3> verts = mc->vertices;
        std::vector<int> tris = mc->triangles;
        if (verts.empty() && !primitiveMesh(mc->mesh, verts, tris)) {
            Log::info("MeshCollider on '" + c.object().path() + "': unknown mesh '" + mc->mesh +
                      "' (expected plane, quad, box or vertices with triangles)");
            return;
        }
        if (h.owner) {
            // Bodies need convex shapes: the hull of the points.
            auto hull = std::make_unique<btConvexHullShape>();
            // False puts off the bounds update until all points are in.
            for (const Vec3& v : verts) hull->addPoint(bt(v * s), false);
            hull->recalcLocalAabb();
            h.shape = std::move(hull);
        } else {
            h.mesh = std::make_unique<btTriangleMesh>();
            // Leftover indices that don't fill a triangle are ignored: 7 indices make 2 triangles.
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                const int a = tris[i], b = tris[i + 1], d = tris[i + 2];
                const int n = static_cast<int>(verts.size());
                if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
                h.mesh->addTriangle(bt(verts[a] * s), bt(verts[b] * s), bt(verts[d] * s));
            }
            if (h.mesh->getNumTriangles() == 0) {
                Log::info("MeshCollider on '" + c.object().path() + "': no triangles");
                h.mesh.reset();
                return;
            }
            // The shape keeps only a pointer to the triangles, so the handle's mesh must outlive
            // it.
            h.shape = std::make_unique<btBvhTriangleMeshShape>(h.mesh.get(), true);
        }
    } else if (auto* tc = dynamic_cast<TerrainCollider*>(&c)) {
        const int res = std::clamp(tc->resolution, 2, TerrainCollider::kMaxResolution);
        // Missing samples stay at 0 and surplus ones are ignored. Bullet reads this array in
        // place, so it must not be resized while the shape lives.
        h.heights.assign(static_cast<size_t>(res) * res, 0.0f);
        for (size_t i = 0; i < h.heights.size() && i < tc->heights.size(); ++i)
            h.heights[i] = tc->heights[i] * tc->size.y;
        // The range includes any padding zeros, and its middle sets the vertical offset below:
        // heights from 2 to 10 shift the shape by 6.
        const auto [lo, hi] = std::minmax_element(h.heights.begin(), h.heights.end());
        const float minH = *lo, maxH = *hi;
        auto field = std::make_unique<btHeightfieldTerrainShape>(res, res, h.heights.data(), minH,
                                                                 maxH, 1, false);
        // A row of samples spans one cell fewer: 101 samples over 100 m are 1 m apart. Heights
        // already carry their scale, hence the 1 for y.
        field->setLocalScaling(
            btVector3(tc->size.x / float(res - 1), 1.0f, tc->size.z / float(res - 1)));
        h.shape = std::move(field);
        // Bullet centres a height field on its bounds; the field starts at the object's origin.
        h.offset.setOrigin(h.offset.getOrigin() +
                           btVector3(tc->size.x * 0.5f, (minH + maxH) * 0.5f, tc->size.z * 0.5f));
    }
    if (h.shape) h.shape->setUserPointer(&h);
}

}  // namespace pf
