#pragma once
// Builds a mesh from simple solids: boxes, slanted boxes (any eight corners of a convex six-sided
// solid), cylinders and rings about the x axis, and tori. Faces are flat shaded and wound
// clockwise seen from outside, as the renderer's meshes are. Metres, in the mesh's own space.

#include <array>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace pf {

class MeshBuilder {
  public:
    MeshBuilder() : mesh_(std::make_shared<Mesh>()) {}

    /// A convex six-sided solid from its corners: the four of the -z face (x-y-, x+y-, x+y+, x-y+)
    /// then the four of the +z face in the same order.
    MeshBuilder& solid(const std::array<Vec3, 8>& c);
    /// An axis-aligned box by its lower and upper corners.
    MeshBuilder& box(const Vec3& lo, const Vec3& hi);
    /// A box whose top is narrower and shorter: bottom from (x ±halfWidth, y0, z0..z1), top at y1
    /// with x ±topHalfWidth and z topZ0..topZ1 (a car's glasshouse, a tapered bonnet).
    MeshBuilder& taper(float halfWidth, float y0, float z0, float z1, float topHalfWidth, float y1,
                       float topZ0, float topZ1, float x = 0);
    /// A cylinder along x from x0 to x1 around (y, z), with its two end caps unless `caps` is
    /// false.
    MeshBuilder& cylinderX(float x0, float x1, float y, float z, float radius, int segments = 20,
                           bool caps = true);
    /// A straight bar of square section (half side `half`) from a to b (pillars, arms, legs).
    MeshBuilder& beam(const Vec3& a, const Vec3& b, float half);
    /// A flat ring (annulus) facing +x or -x (`facing` ±1) at x, between two radii.
    MeshBuilder& ringX(float x, float y, float z, float inner, float outer, float facing,
                       int segments = 20);
    /// A torus about `axis` through `centre`: the tube of radius `minor` round a circle of `major`.
    MeshBuilder& torus(const Vec3& centre, const Vec3& axis, float major, float minor,
                       int segments = 24, int sides = 8);

    /// The mesh so far, named, with its bounds ready.
    std::shared_ptr<Mesh> build(const std::string& name);

  private:
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward);
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace pf
