/*
 * Generates the primitive meshes in code and keeps them, with meshes added at run time, in one
 * table by name. The shape makers store corners through vert and pass the returned indices to tri,
 * which settles the winding, so a maker only has to know which way a face looks. Round shapes are
 * given as a profile of rings that lathe sweeps about y. The table is filled on the first call
 * that needs it, and find, add and expectedName share it.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Reflection.h"

#include <cmath>
#include <map>

namespace pf {

namespace {

constexpr float kPi = 3.14159265358979f;

// Adds a triangle wound so that its face normal agrees with `outward` (clockwise seen from the
// front in the left-handed world: (b - a) x (c - a) points out of the front face).
// Triangles without area (at the poles of a sphere) are left out.
void tri(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    // The length of this cross product is twice the triangle's area, so the squared limit below
    // drops triangles under about 5e-7 square metres.
    const Vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (glm::dot(n, n) < 1e-12f) return;
    // Swapping two corners reverses the winding, so callers may list corners in either order as
    // long as outward is right.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    m.triangles.insert(m.triangles.end(), {a, b, c});
}

// Keeps the three arrays the same length, so one index picks a corner's position, normal and
// texture coordinate.
uint32_t vert(Mesh& m, Vec3 p, Vec3 n, Vec2 t) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(t);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

std::shared_ptr<Mesh> makeBox() {
    auto m = std::make_shared<Mesh>();
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float s : {1.0f, -1.0f}) {
            const Vec3 n = axes[a] * s;
            // Each face gets four corners of its own, 24 in all, because a corner shared between
            // faces could hold only one normal and the edges would shade as if rounded.
            const Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            uint32_t i0 = vert(*m, n * 0.5f - u * 0.5f - v * 0.5f, n, {0, 0});
            uint32_t i1 = vert(*m, n * 0.5f + u * 0.5f - v * 0.5f, n, {1, 0});
            uint32_t i2 = vert(*m, n * 0.5f + u * 0.5f + v * 0.5f, n, {1, 1});
            uint32_t i3 = vert(*m, n * 0.5f - u * 0.5f + v * 0.5f, n, {0, 1});
            tri(*m, i0, i1, i2, n);
            tri(*m, i0, i2, i3, n);
        }
    return m;
}

// Lays (cells + 1) squared corners in rows along z: size 10 with 10 cells gives 121 corners 1 m
// apart and 200 triangles. cells must be at least 1, since the coordinates are divided by it.
std::shared_ptr<Mesh> makePlane(float size, int cells) {
    auto m = std::make_shared<Mesh>();
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float fx = static_cast<float>(x) / cells, fz = static_cast<float>(z) / cells;
            vert(*m, {(fx - 0.5f) * size, 0, (fz - 0.5f) * size}, {0, 1, 0}, {fx, fz});
        }
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t i = z * row + x;
            tri(*m, i, i + 1, i + row + 1, {0, 1, 0});
            tri(*m, i, i + row + 1, i + row, {0, 1, 0});
        }
    return m;
}

std::shared_ptr<Mesh> makeQuad() {
    auto m = std::make_shared<Mesh>();
    const Vec3 n{0, 0, -1};
    uint32_t a = vert(*m, {-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t b = vert(*m, {0.5f, -0.5f, 0}, n, {1, 0});
    uint32_t c = vert(*m, {0.5f, 0.5f, 0}, n, {1, 1});
    uint32_t d = vert(*m, {-0.5f, 0.5f, 0}, n, {0, 1});
    tri(*m, a, b, c, n);
    tri(*m, a, c, d, n);
    return m;
}

// A surface of revolution about y: rings of (radius, y, normal) from bottom to top.
struct Ring {
    float radius, y;
    Vec2 normal;  // (outward, up)
    float v;
};
// Appends to whatever the mesh already holds, so indices count from first. A ring has segments + 1
// corners: the last lies on the first but carries u = 1 instead of 0, otherwise the texture would
// run backwards across the final strip. Where a ring shrinks to a pole, tri drops one of the two
// triangles in each cell.
void lathe(Mesh& m, const std::vector<Ring>& rings, int segments) {
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * s / segments;
            const Vec3 out{std::sin(a), 0, std::cos(a)};
            vert(m, out * r.radius + Vec3(0, r.y, 0),
                 glm::normalize(out * r.normal.x + Vec3(0, r.normal.y, 0)),
                 {static_cast<float>(s) / segments, r.v});
        }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    // Compared as k + 1 so that an empty ring list does not wrap below zero.
    for (uint32_t k = 0; k + 1 < rings.size(); ++k)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t i = first + k * row + s;
            const Vec3 out = m.normals[i] + m.normals[i + row + 1];
            tri(m, i, i + 1, i + row + 1, out);
            tri(m, i, i + row + 1, i + row, out);
        }
}

// facing is 1 or -1 and becomes the normal's y; tri winds by that normal, so one loop serves both
// top and bottom caps.
void disc(Mesh& m, float radius, float y, float facing, int segments) {
    const Vec3 n{0, facing, 0};
    const uint32_t c = vert(m, {0, y, 0}, n, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * s / segments;
        vert(m, {std::sin(a) * radius, y, std::cos(a) * radius}, n,
             {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        tri(m, c, first + s, first + s + 1, n);
}

std::shared_ptr<Mesh> makeCylinder() {
    auto m = std::make_shared<Mesh>();
    lathe(*m, {{0.5f, -1, {1, 0}, 0}, {0.5f, 1, {1, 0}, 1}}, 24);
    // The caps add rim corners of their own with normals along y, which keeps the edge with the
    // side sharp.
    disc(*m, 0.5f, 1, 1, 24);
    disc(*m, 0.5f, -1, -1, 24);
    return m;
}

std::vector<Ring> hemisphereRings(float radius, float centreY, bool top, int steps, float v0,
                                  float v1) {
    std::vector<Ring> rings;
    for (int k = 0; k <= steps; ++k) {
        // From the equator to the pole (top) or from the pole to the equator (bottom).
        const float t = static_cast<float>(k) / steps;
        // The angle from the equator, a quarter turn at the pole. For a bottom half of 8 steps and
        // radius 0.5, k = 4 gives 45 degrees: ring radius 0.354, y 0.354 below the centre.
        const float a = top ? t * kPi / 2 : (1 - t) * kPi / 2;
        const float s = top ? 1.0f : -1.0f;
        rings.push_back({std::cos(a) * radius,
                         centreY + s * std::sin(a) * radius,
                         {std::cos(a), s * std::sin(a)},
                         v0 + (v1 - v0) * t});
    }
    return rings;
}

std::shared_ptr<Mesh> makeSphere() {
    auto m = std::make_shared<Mesh>();
    auto rings = hemisphereRings(0.5f, 0, false, 8, 0, 0.5f);
    auto top = hemisphereRings(0.5f, 0, true, 8, 0.5f, 1);
    // Both halves contain the equator, so the top's first ring is skipped: 9 + 8 = 17 rings.
    rings.insert(rings.end(), top.begin() + 1, top.end());
    lathe(*m, rings, 24);
    return m;
}

std::shared_ptr<Mesh> makeCapsule() {
    auto m = std::make_shared<Mesh>();
    auto rings = hemisphereRings(0.5f, -0.5f, false, 6, 0, 0.25f);
    auto top = hemisphereRings(0.5f, 0.5f, true, 6, 0.75f, 1);
    // Here both equators stay, at y -0.5 and 0.5; the band lathe makes between them is the
    // straight side, with v from 0.25 to 0.75.
    rings.insert(rings.end(), top.begin(), top.end());
    lathe(*m, rings, 24);
    return m;
}

std::map<std::string, std::shared_ptr<Mesh>>& named() {
    static std::map<std::string, std::shared_ptr<Mesh>> n = [] {
        std::map<std::string, std::shared_ptr<Mesh>> t;
        t["box"] = makeBox();
        t["cylinder"] = makeCylinder();
        t["sphere"] = makeSphere();
        t["plane"] = makePlane(10, 10);
        t["capsule"] = makeCapsule();
        t["quad"] = makeQuad();
        for (auto& [k, v] : t) v->name = k;
        return t;
    }();
    return n;
}

}  // namespace

void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left at its full length on purpose: large triangles then weigh more in the sum at a
        // shared corner.
        const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        const float l = glm::length(n);
        // A corner used by no triangle, or whose sum cancels out, gets straight up instead of a
        // division by zero.
        n = l > 1e-12f ? n / l : Vec3(0, 1, 0);
    }
    markChanged();
}

void Mesh::bounds(Vec3& mn, Vec3& mx) const {
    if (vertices.empty()) {
        mn = mx = Vec3(0);
        return;
    }
    // Starts from a real corner, not zero, so a mesh away from the origin does not get the origin
    // in its box.
    mn = mx = vertices[0];
    for (const Vec3& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
}

std::shared_ptr<Mesh> Mesh::find(const std::string& name) {
    auto& n = named();
    auto it = n.find(name);
    return it == n.end() ? nullptr : it->second;
}

// Replaces an earlier mesh of that name; holders of the old pointer keep the old mesh, while later
// calls to find return the new one.
void Mesh::add(const std::string& name, std::shared_ptr<Mesh> mesh) {
    if (mesh) mesh->name = name;
    named()[name] = std::move(mesh);
}

std::string Mesh::expectedName(const std::string& given) {
    std::string s = "a mesh name (";
    for (auto& [k, v] : named()) s += (s.back() == '(' ? "" : ", ") + k;
    return s + "), not '" + given + "'";
}

}  // namespace pf
