// The surroundings' props, built from simple solids when the game starts (a few thousand vertices
// in all). Each mesh is one look (cladding, door steel, container paint, post grey, bark, leaves,
// hillside), so every prop of a kind in a scene draws in one instanced call. Metres, origin on
// the ground at the prop's middle, +y up; a building's front faces +z.

#include "game/PropMeshes.h"

#include "game/Palette.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace {

using pf::Mesh;
using pf::MeshBuilder;
using pf::Vec2;
using pf::Vec3;

// A warehouse 20 m wide (x) and 12 m deep (z), walls 7 m high under a gabled roof to 9 m, its
// cladding ribbed every metre. The roller door is a mesh of its own, set on the front (+z) face.
std::shared_ptr<Mesh> warehouse() {
    MeshBuilder b;
    b.box({-10, 0, -6}, {10, 7, 6});
    b.taper(10, 7, -6, 6, 0.05f, 8.95f, -6, 6);  // the gables under the roof
    for (float s : {-1.0f, 1.0f})                // the two roof slopes, overhanging 0.3 m
        b.solid({Vec3{s * 10.3f, 6.8f, -6.3f},
                 {0, 8.8f, -6.3f},
                 {0, 9.05f, -6.3f},
                 {s * 10.3f, 7.05f, -6.3f},
                 {s * 10.3f, 6.8f, 6.3f},
                 {0, 8.8f, 6.3f},
                 {0, 9.05f, 6.3f},
                 {s * 10.3f, 7.05f, 6.3f}});
    for (int k = 0; k <= 20; ++k) {  // ribs on the long walls
        const float x = -10 + static_cast<float>(k);
        for (float s : {-1.0f, 1.0f})
            b.box({x - 0.06f, 0, s > 0 ? 6.0f : -6.1f}, {x + 0.06f, 7, s > 0 ? 6.1f : -6.0f});
    }
    for (int k = 0; k <= 12; ++k) {  // and on the ends
        const float z = -6 + static_cast<float>(k);
        for (float s : {-1.0f, 1.0f})
            b.box({s > 0 ? 10.0f : -10.1f, 0, z - 0.06f}, {s > 0 ? 10.1f : -10.0f, 7, z + 0.06f});
    }
    return b.build("prop_warehouse");
}

// The roller door: 5 m wide, 4.6 m high, its slats every 0.3 m and a box for the coiled door on
// top; its back sits at z = 0 (set it on the warehouse's front at z = 6.1).
std::shared_ptr<Mesh> rollerDoor() {
    MeshBuilder b;
    b.box({-2.5f, 0, 0}, {2.5f, 4.6f, 0.08f});
    for (int k = 1; k <= 15; ++k) {
        const float y = static_cast<float>(k) * 0.3f;
        b.box({-2.5f, y - 0.03f, 0.08f}, {2.5f, y + 0.03f, 0.13f});
    }
    for (float s : {-1.0f, 1.0f})  // guide rails
        b.box({s * 2.5f - 0.12f, 0, 0}, {s * 2.5f + 0.12f, 4.9f, 0.2f});
    b.box({-2.7f, 4.6f, 0}, {2.7f, 5.1f, 0.45f});
    return b.build("prop_roller_door");
}

// A 20-foot shipping container: 2.44 m wide (x), 6.06 m long (z), 2.59 m high, its sides
// corrugated, corner posts and door bars at the -z end.
std::shared_ptr<Mesh> container() {
    MeshBuilder b;
    b.box({-1.22f, 0, -3.03f}, {1.22f, 2.59f, 3.03f});
    for (int k = 0; k <= 27; ++k) {
        const float z = -2.85f + static_cast<float>(k) * 0.21f;
        for (float s : {-1.0f, 1.0f})
            b.box({s > 0 ? 1.22f : -1.26f, 0.12f, z - 0.05f},
                  {s > 0 ? 1.26f : -1.22f, 2.47f, z + 0.05f});
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            b.box({sx * 1.16f - 0.1f, 0, sz * 2.98f - 0.1f},
                  {sx * 1.16f + 0.1f, 2.6f, sz * 2.98f + 0.1f});
    for (float x : {-0.8f, -0.35f, 0.35f, 0.8f})
        b.box({x - 0.03f, 0.1f, -3.08f}, {x + 0.03f, 2.5f, -3.03f});
    return b.build("prop_container");
}

// A 3 m section of post-and-rail boundary fence: a post at its middle (x = 0) and two rails along
// z, so sections 3 m apart meet end to end.
std::shared_ptr<Mesh> fenceSection() {
    MeshBuilder b;
    b.box({-0.06f, 0, -0.06f}, {0.06f, 1.5f, 0.06f});
    b.box({-0.08f, 1.5f, -0.08f}, {0.08f, 1.56f, 0.08f});  // cap
    for (float y : {0.55f, 1.25f}) b.box({-0.09f, y, -1.5f}, {-0.05f, y + 0.1f, 1.5f});
    return b.build("prop_fence_section");
}

// A street lamp 7 m high, its arm and head reaching 1.6 m along +x.
std::shared_ptr<Mesh> lampPost() {
    MeshBuilder b;
    b.box({-0.2f, 0, -0.2f}, {0.2f, 0.4f, 0.2f});  // footing
    b.beam({0, 0.4f, 0}, {0, 7.0f, 0}, 0.08f);
    b.beam({0, 6.8f, 0}, {1.3f, 7.1f, 0}, 0.05f);
    b.box({1.1f, 6.92f, -0.18f}, {1.8f, 7.12f, 0.18f});
    return b.build("prop_lamp_post");
}

// A conifer: a trunk and two stacked cones of leaves (four-sided, the low-poly look), 6.5 m high.
std::shared_ptr<Mesh> treeTrunk() {
    MeshBuilder b;
    b.beam({0, 0, 0}, {0, 2.2f, 0}, 0.16f);
    return b.build("prop_tree_trunk");
}
std::shared_ptr<Mesh> treeCrown() {
    MeshBuilder b;
    b.taper(1.8f, 1.6f, -1.8f, 1.8f, 0.05f, 4.8f, -0.05f, 0.05f);
    b.taper(1.25f, 3.6f, -1.25f, 1.25f, 0.04f, 6.5f, -0.04f, 0.04f);
    return b.build("prop_tree_crown");
}

// Distant hills: a ridge of three flat-topped mounds about 140 m across and up to 16 m high, set
// a hundred metres and more out where the fog softens them.
std::shared_ptr<Mesh> hills() {
    MeshBuilder b;
    b.taper(40, 0, -20, 20, 14, 14, -6, 8, -35);
    b.taper(45, 0, -25, 25, 12, 16, -8, 6, 20);
    b.taper(30, 0, -15, 18, 8, 10, -4, 6, 62);
    return b.build("prop_hills");
}

// A traffic cone 0.9 m high on a 0.5 m square foot, the size of its collider: an orange body and,
// as a mesh of its own, the white reflective band round its middle. Round enough from the driver's
// seat as two square frustums a quarter turn apart.
void frustumY(MeshBuilder& b, float y0, float half0, float y1, float half1) {
    for (float turn : {0.0f, 0.785398f}) {
        const float c = std::cos(turn), s = std::sin(turn);
        auto at = [&](float x, float y, float z) { return Vec3{x * c + z * s, y, -x * s + z * c}; };
        b.solid({at(-half0, y0, -half0), at(half0, y0, -half0), at(half1, y1, -half1),
                 at(-half1, y1, -half1), at(-half0, y0, half0), at(half0, y0, half0),
                 at(half1, y1, half1), at(-half1, y1, half1)});
    }
}
std::shared_ptr<Mesh> coneBody() {
    MeshBuilder b;
    b.box({-0.25f, 0, -0.25f}, {0.25f, 0.05f, 0.25f});
    frustumY(b, 0.05f, 0.2f, 0.9f, 0.03f);
    return b.build("cone_body");
}
std::shared_ptr<Mesh> coneBand() {
    MeshBuilder b;
    frustumY(b, 0.45f, 0.128f, 0.62f, 0.097f);
    return b.build("cone_band");
}

// Props of more than one paint take their colours from the palette picture (game/Palette.h).

// A loading dock for a warehouse's roller door: a concrete platform 1.2 m high (the height of a
// trailer's floor), 5 m wide (x) and 3 m deep, its front (+z) edge painted yellow, with two
// black rubber bumpers on the front and steps at the -x side. Its back sits at z = 0.
std::shared_ptr<Mesh> loadingDock() {
    MeshBuilder concrete, rubber, yellow;
    concrete.box({-2.5f, 0, 0}, {2.5f, 1.2f, 3});
    for (int k = 0; k < 4; ++k)  // steps down at the side
        concrete.box({-3.4f, 0, 0.3f + k * 0.25f}, {-2.5f, 1.2f - k * 0.3f, 0.55f + k * 0.25f});
    yellow.box({-2.5f, 1.2f, 2.85f}, {2.5f, 1.22f, 3.0f});
    yellow.box({-2.5f, 1.0f, 3.0f}, {2.5f, 1.2f, 3.02f});
    for (float x : {-1.7f, 1.7f}) rubber.box({x - 0.25f, 0.35f, 3.0f}, {x + 0.25f, 1.1f, 3.22f});
    return joined(
        "prop_loading_dock",
        {{&concrete, swatch::kConcrete}, {&yellow, swatch::kYellow}, {&rubber, swatch::kRubber}});
}

// A site fence panel, 3.5 m along x and 2 m high: a tube frame round a mesh of wires 0.25 m apart,
// standing in two concrete feet (on the palette like the dock).
std::shared_ptr<Mesh> meshPanel() {
    MeshBuilder steel, feet;
    for (float x : {-1.72f, 1.72f}) steel.beam({x, 0.12f, 0}, {x, 2.0f, 0}, 0.025f);
    for (float y : {0.15f, 1.97f}) steel.beam({-1.72f, y, 0}, {1.72f, y, 0}, 0.02f);
    for (int k = 1; k < 14; ++k) {
        const float x = -1.72f + k * 0.2457f;
        steel.box({x - 0.006f, 0.15f, -0.006f}, {x + 0.006f, 1.97f, 0.006f});
    }
    for (int k = 1; k < 8; ++k) {
        const float y = 0.15f + k * 0.2275f;
        steel.box({-1.72f, y - 0.006f, -0.006f}, {1.72f, y + 0.006f, 0.006f});
    }
    for (float x : {-1.75f, 1.75f}) feet.box({x - 0.3f, 0, -0.1f}, {x + 0.3f, 0.14f, 0.1f});
    return joined("prop_mesh_panel", {{&steel, swatch::kSteel}, {&feet, swatch::kConcrete}});
}

// A traffic sign 2.6 m high: a grey post and a round face 0.7 m across facing +z (a no-entry
// sign, the picture on the palette's right half), its back and rim grey.
std::shared_ptr<Mesh> trafficSign() {
    MeshBuilder post;
    post.beam({0, 0, -0.05f}, {0, 2.3f, -0.05f}, 0.035f);
    auto m = joined("prop_traffic_sign", {{&post, swatch::kSteel}});
    constexpr int kSides = 16;
    constexpr float kR = 0.35f, kY = 2.25f;
    // The picture's disc: centre (48, 16) px, radius 15 px, of the 64 px picture.
    const Vec2 centre{48 / 64.0f, 16 / 64.0f};
    const float uvR = 15 / 64.0f;
    for (float face : {1.0f, -1.0f}) {
        const uint32_t base = static_cast<uint32_t>(m->vertices.size());
        const float z = face > 0 ? 0.0f : -0.02f;
        m->vertices.push_back({0, kY, z});
        m->normals.push_back({0, 0, face});
        m->uv.push_back(face > 0 ? centre : swatch::kSteel);
        for (int k = 0; k < kSides; ++k) {
            const float a = 6.2831853f * k / kSides;
            m->vertices.push_back({kR * std::cos(a), kY + kR * std::sin(a), z});
            m->normals.push_back({0, 0, face});
            m->uv.push_back(face > 0 ? centre + uvR * Vec2(std::cos(a), -std::sin(a))
                                     : swatch::kSteel);
        }
        for (int k = 0; k < kSides; ++k) {
            const uint32_t a = base + 1 + k, b = base + 1 + (k + 1) % kSides;
            // Clockwise seen from the side the face looks to.
            if (face > 0)
                m->triangles.insert(m->triangles.end(), {base, b, a});
            else
                m->triangles.insert(m->triangles.end(), {base, a, b});
        }
    }
    m->markChanged();
    return m;
}

// A bush: three squat leafy lumps about 2.2 m across and 1.2 m high.
std::shared_ptr<Mesh> bush() {
    MeshBuilder b;
    b.taper(0.7f, 0, -0.7f, 0.7f, 0.3f, 1.2f, -0.3f, 0.3f);
    b.taper(0.55f, 0, -0.5f, 0.6f, 0.2f, 0.9f, -0.15f, 0.25f, 0.8f);
    b.taper(0.5f, 0, -0.6f, 0.4f, 0.2f, 0.8f, -0.25f, 0.1f, -0.75f);
    return b.build("prop_bush");
}

}  // namespace

void addPropMeshes() {
    static bool added = false;
    if (added) return;
    added = true;
    for (auto& m : {warehouse(), rollerDoor(), container(), fenceSection(), lampPost(), treeTrunk(),
                    treeCrown(), hills(), coneBody(), coneBand(), loadingDock(), meshPanel(),
                    trafficSign(), bush()})
        Mesh::add(m->name, m);
}
