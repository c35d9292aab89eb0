/*
 * Assembles meshes from simple parts appended to one mesh under construction. Boxes, tapers and
 * beams reduce to eight corners for solid, which, like the cylinder and ring methods, emits its
 * faces through quad; torus writes its own shared, smooth-shaded vertices. Winding comes from an
 * outward direction for each face, so callers need not order corners clockwise. Calls chain and
 * accumulate until build hands the mesh over and starts an empty one.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace pf {

namespace {
constexpr float kTwoPi = 6.2831853f;

// (b - a) x (c - a) along `outward`: the order that is clockwise seen from outside.
bool facesOut(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward) {
    return glm::dot(glm::cross(b - a, c - a), outward) >= 0;
}
}  // namespace

// The corners must run round the edge, in either direction, because the face is split along the
// diagonal a to c. Four new vertices per call, all with the same normal, give flat shading.
void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Vec3& outward) {
    // Summing both halves still gives a normal when one of them has collapsed. If a equals b, the
    // first product is zero and the second decides.
    Vec3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
    if (glm::dot(n, n) < 1e-14f) return;  // no area (a tapered edge)
    n = glm::normalize(n);
    // outward only chooses the sign, so it needs neither unit length nor an exact direction.
    if (glm::dot(n, outward) < 0) n = -n;
    Mesh& m = *mesh_;
    const uint32_t i = static_cast<uint32_t>(m.vertices.size());
    const Vec3 p[4] = {a, b, c, d};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        m.vertices.push_back(p[k]);
        m.normals.push_back(n);
        m.uv.push_back(uv[k]);
    }
    auto tri = [&](uint32_t x, uint32_t y, uint32_t z) {
        const Vec3 e = glm::cross(m.vertices[y] - m.vertices[x], m.vertices[z] - m.vertices[x]);
        // One half can be empty while the quad as a whole is not, as in the pieces of a disc,
        // where two corners meet at the centre. Only the half with area is added.
        if (glm::dot(e, e) < 1e-14f) return;
        if (facesOut(m.vertices[x], m.vertices[y], m.vertices[z], n))
            m.triangles.insert(m.triangles.end(), {x, y, z});
        else
            m.triangles.insert(m.triangles.end(), {x, z, y});
    };
    tri(i, i + 1, i + 2);
    tri(i, i + 2, i + 3);
}

// The corner average lies inside a convex solid, so the direction from it to a face's centre
// points outwards. On a concave shape that could fail and turn a face inwards.
MeshBuilder& MeshBuilder::solid(const std::array<Vec3, 8>& c) {
    Vec3 mid(0);
    for (const Vec3& p : c) mid += p / 8.0f;
    // Corner indices in order round each face: -z, +z, -x, +x, -y, +y. Corner k + 4 must be the +z
    // partner of corner k.
    static constexpr int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 3, 7, 4},
                                        {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 2, 6, 7}};
    for (const auto& f : faces) {
        const Vec3 centre = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) / 4.0f;
        quad(c[f[0]], c[f[1]], c[f[2]], c[f[3]], centre - mid);
    }
    return *this;
}

// Swapped lo and hi still give outward faces, since solid takes directions from the centre rather
// than from the corner order.
MeshBuilder& MeshBuilder::box(const Vec3& lo, const Vec3& hi) {
    return solid({Vec3{lo.x, lo.y, lo.z},
                  {hi.x, lo.y, lo.z},
                  {hi.x, hi.y, lo.z},
                  {lo.x, hi.y, lo.z},
                  {lo.x, lo.y, hi.z},
                  {hi.x, lo.y, hi.z},
                  {hi.x, hi.y, hi.z},
                  {lo.x, hi.y, hi.z}});
}

// The top may shrink to nothing: with thw 0 its corners meet in pairs, quad drops the top face,
// and the two end faces become single triangles.
MeshBuilder& MeshBuilder::taper(float hw, float y0, float z0, float z1, float thw, float y1,
                                float tz0, float tz1, float x) {
    return solid({Vec3{x - hw, y0, z0},
                  {x + hw, y0, z0},
                  {x + thw, y1, tz0},
                  {x - thw, y1, tz0},
                  {x - hw, y0, z1},
                  {x + hw, y0, z1},
                  {x + thw, y1, tz1},
                  {x - thw, y1, tz1}});
}

// a and b must differ, or normalizing their difference divides by zero. The bar ends exactly at
// the two points; h widens it only sideways.
MeshBuilder& MeshBuilder::beam(const Vec3& a, const Vec3& b, float h) {
    const Vec3 d = glm::normalize(b - a);
    // The helper axis must not be nearly parallel to d, or the cross product shrinks towards zero.
    // A vertical bar, d = (0, 1, 0), therefore uses x and gets s = (0, 0, -1).
    const Vec3 s = glm::normalize(std::abs(d.y) < 0.9f ? glm::cross(d, Vec3(0, 1, 0))
                                                       : glm::cross(d, Vec3(1, 0, 0)));
    const Vec3 t = glm::cross(d, s);
    // Faces -t (0..3) and +t (4..7); in each, the corners run -s at a, +s at a, +s at b, -s at b.
    return solid({a - s * h - t * h, a + s * h - t * h, b + s * h - t * h, b - s * h - t * h,
                  a - s * h + t * h, a + s * h + t * h, b + s * h + t * h, b - s * h + t * h});
}

// The side is a ring of flat quads, with angles running from +y towards +z. Going on to s + 1 =
// segments closes the loop without wrapping the index, because a full turn returns to the start.
MeshBuilder& MeshBuilder::cylinderX(float x0, float x1, float y, float z, float r, int segments,
                                    bool caps) {
    auto at = [&](float x, int s) {
        const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        return Vec3{x, y + r * std::cos(a), z + r * std::sin(a)};
    };
    for (int s = 0; s < segments; ++s) {
        const Vec3 a = at(x0, s), b = at(x1, s), c = at(x1, s + 1), d = at(x0, s + 1);
        // The middle of the diagonal minus the middle of the axis leaves a purely radial
        // direction, whichever of x0 and x1 is larger.
        quad(a, b, c, d, (a + c) * 0.5f - Vec3(x0 + (x1 - x0) * 0.5f, y, z));
    }
    if (!caps) return *this;
    // An inner radius of 0 turns the ring into a full disc. Each cap faces away from the other
    // end, hence the sign test on the order of x0 and x1.
    ringX(x0, y, z, 0, r, x0 < x1 ? -1.0f : 1.0f, segments);
    ringX(x1, y, z, 0, r, x0 < x1 ? 1.0f : -1.0f, segments);
    return *this;
}

// A single-sided sheet without thickness; a ring seen from both sides takes two calls with
// opposite facing.
MeshBuilder& MeshBuilder::ringX(float x, float y, float z, float inner, float outer, float facing,
                                int segments) {
    for (int s = 0; s < segments; ++s) {
        const float a0 = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        const Vec3 p0{x, y + inner * std::cos(a0), z + inner * std::sin(a0)};
        const Vec3 p1{x, y + outer * std::cos(a0), z + outer * std::sin(a0)};
        const Vec3 p2{x, y + outer * std::cos(a1), z + outer * std::sin(a1)};
        const Vec3 p3{x, y + inner * std::cos(a1), z + inner * std::sin(a1)};
        quad(p0, p1, p2, p3, Vec3(facing, 0, 0));
    }
    return *this;
}

// Sweeps a circle of sides points round the axis. The first row and column are repeated at the end
// so that UVs reach 1: the default 24 by 8 gives 25 x 9 = 225 vertices. axis must not be zero.
MeshBuilder& MeshBuilder::torus(const Vec3& centre, const Vec3& axis, float major, float minor,
                                int segments, int sides) {
    const Vec3 w = glm::normalize(axis);
    const Vec3 u = glm::normalize(std::abs(w.y) < 0.9f ? glm::cross(w, Vec3(0, 1, 0))
                                                       : glm::cross(w, Vec3(1, 0, 0)));
    const Vec3 v = glm::cross(w, u);
    Mesh& m = *mesh_;
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float t = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 radial = u * std::cos(t) + v * std::sin(t);
        for (int j = 0; j <= sides; ++j) {
            const float p = kTwoPi * static_cast<float>(j) / static_cast<float>(sides);
            // At p = 0 the normal points away from the axis, so the point lies at major + minor;
            // half a turn later it lies at major - minor.
            const Vec3 n = radial * std::cos(p) + w * std::sin(p);
            m.vertices.push_back(centre + radial * major + n * minor);
            m.normals.push_back(n);
            m.uv.push_back({static_cast<float>(i) / segments, static_cast<float>(j) / sides});
        }
    }
    const uint32_t row = static_cast<uint32_t>(sides + 1);
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(sides); ++j) {
            // a and d are neighbours round the tube, b and c the same two on the next section.
            // first offsets the indices past parts added earlier.
            const uint32_t a = first + i * row + j, b = a + row, c = b + 1, d = a + 1;
            for (auto [x, y, z] : {std::array<uint32_t, 3>{a, b, c}, {a, c, d}}) {
                const Vec3 out = m.normals[x] + m.normals[y] + m.normals[z];
                if (facesOut(m.vertices[x], m.vertices[y], m.vertices[z], out))
                    m.triangles.insert(m.triangles.end(), {x, y, z});
                else
                    m.triangles.insert(m.triangles.end(), {x, z, y});
            }
        }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::build(const std::string& name) {
    // The change is marked after the last vertex is in. The fresh mesh then keeps later calls on
    // this builder from altering the one returned, and keeps mesh_ from being null.
    mesh_->name = name;
    mesh_->markChanged();
    auto out = mesh_;
    mesh_ = std::make_shared<Mesh>();
    return out;
}

}  // namespace pf
