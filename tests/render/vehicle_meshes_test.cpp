// The generated vehicle meshes: every one is there, its triangles face the way their normals say
// (the renderer culls back faces, so a wrongly wound face would vanish), and each stays within
// the collider its vehicle has had all along, so the look matches the physics.

#include <gtest/gtest.h>

#include "game/VehicleMeshes.h"
#include "platform/render/Mesh.h"

namespace {

using pf::Vec3;

TEST(VehicleMeshes, FacesPointOutwardAndEachPartFitsItsVehiclesCollider) {
    addVehicleMeshes();
    struct Part {
        const char* mesh;
        Vec3 lo, hi;  // the collider's box (with a few centimetres for trim and wheels' lips)
    };
    const float m = 0.08f;
    const Part parts[] = {
        // The car rig's shell collider is 1.8 x 0.7 x 4.2 from the floor; mirrors, bumpers and
        // the roof stand out of it as a real car's do, by less than a third of a metre.
        {"car_body", {-0.9f - m, 0.0f, -2.1f - m}, {0.9f + m, 1.3f, 2.1f + m}},
        {"car_glass", {-0.9f, 0.5f, -2.1f}, {0.9f, 1.3f, 2.1f}},
        {"car_trim", {-1.1f, 0.1f, -2.25f}, {1.1f, 1.0f, 2.25f}},
        {"car_dash", {-0.9f, 0.5f, 0.4f}, {0.9f, 1.0f, 1.0f}},
        {"wheel_tyre", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"wheel_rim", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"steering_wheel", {-0.21f, -0.04f, -0.21f}, {0.21f, 0.04f, 0.21f}},
        {"hand_open", {-0.08f, -0.05f, -0.06f}, {0.08f, 0.05f, 0.1f}},
        {"hand_fist", {-0.08f, -0.05f, -0.06f}, {0.08f, 0.05f, 0.1f}},
        // The truck's cab collider: 2.5 x 2.4 x 2.4 centred at (0, 1.2, 2.3); the bumper and the
        // mirrors reach a little past it.
        {"truck_cab", {-1.25f, 0.0f, 1.1f}, {1.25f, 2.4f, 3.5f}},
        {"truck_glass", {-1.3f, 1.3f, 2.2f}, {1.3f, 2.25f, 3.5f}},
        {"truck_trim", {-1.55f, 0.0f, 1.0f}, {1.55f, 2.4f, 3.7f}},
        // The chassis collider: 2.2 x 0.4 x 7 centred at (0, -0.2, 0); tanks hang below it.
        {"truck_chassis", {-1.1f, -0.65f, -3.6f}, {1.1f, 0.0f, 3.5f}},
        // The trailer: floor collider 2.5 x 0.5 x 11 at (0, 0, -1), load 2.4 x 1.6 x 9 above it;
        // legs, axle, mudguards and guards reach down toward the wheels, no lower than the
        // guards' collider (y -1.5).
        {"trailer_frame", {-1.35f, -1.5f, -6.5f}, {1.35f, 0.25f, 4.5f}},
        {"trailer_box", {-1.25f, 0.25f, -6.3f}, {1.25f, 1.85f, 2.7f}},
        // The box's posts, rails, doors and lamps: on its faces, a few centimetres proud.
        {"trailer_trim", {-1.3f, 0.25f, -6.4f}, {1.3f, 1.9f, 2.85f}},
        // The flatbed's stake pockets hang off the floor's edges; its container fills the load.
        {"trailer_flatbed", {-1.35f, -1.3f, -6.5f}, {1.35f, 0.25f, 4.5f}},
        {"shipping_container", {-1.25f, 0.25f, -6.3f}, {1.25f, 1.85f, 2.7f}},
    };
    for (const Part& p : parts) {
        auto mesh = pf::Mesh::find(p.mesh);
        ASSERT_NE(mesh, nullptr) << p.mesh;
        ASSERT_FALSE(mesh->triangles.empty()) << p.mesh;
        Vec3 lo, hi;
        mesh->bounds(lo, hi);
        for (int a = 0; a < 3; ++a) {
            EXPECT_GE(lo[a], p.lo[a] - 1e-4f) << p.mesh << " axis " << a;
            EXPECT_LE(hi[a], p.hi[a] + 1e-4f) << p.mesh << " axis " << a;
        }
        int against = 0;
        for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            const uint32_t i = mesh->triangles[t], j = mesh->triangles[t + 1],
                           k = mesh->triangles[t + 2];
            const Vec3 face = glm::cross(mesh->vertices[j] - mesh->vertices[i],
                                         mesh->vertices[k] - mesh->vertices[i]);
            const Vec3 n = mesh->normals[i] + mesh->normals[j] + mesh->normals[k];
            if (glm::dot(face, n) <= 0) ++against;
        }
        EXPECT_EQ(against, 0) << p.mesh;
    }
}

}  // namespace
