#pragma once
// Meshes of more than one paint in a single mesh (so still one draw a kind) take their colours
// from the "prop_palette" picture: a face's corners all point at one swatch, so it reads the
// swatch's flat colour at any distance. The swatches' centres, as artgen draws them: 8 px cells
// on the left half of the 64 px picture (row 0 concrete, rubber, yellow, steel; row 1 white, red,
// dark grey, blue); the right half holds the no-entry sign's face.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace swatch {
constexpr pf::Vec2 at(int col, int row) {
    return {(col * 8 + 4) / 64.0f, (row * 8 + 4) / 64.0f};
}
constexpr pf::Vec2 kConcrete = at(0, 0), kRubber = at(1, 0), kYellow = at(2, 0), kSteel = at(3, 0);
constexpr pf::Vec2 kWhite = at(0, 1), kRed = at(1, 1), kDarkGrey = at(2, 1), kBlue = at(3, 1);
}  // namespace swatch

/// Appends `part` to `out` with every corner on the palette swatch `uv`.
inline void paint(pf::Mesh& out, const pf::Mesh& part, pf::Vec2 uv) {
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), part.vertices.begin(), part.vertices.end());
    out.normals.insert(out.normals.end(), part.normals.begin(), part.normals.end());
    out.uv.insert(out.uv.end(), part.vertices.size(), uv);
    for (uint32_t t : part.triangles) out.triangles.push_back(base + t);
}

/// One mesh named `name` from the builders' solids, each builder's on its swatch.
inline std::shared_ptr<pf::Mesh> joined(
    const std::string& name, std::initializer_list<std::pair<pf::MeshBuilder*, pf::Vec2>> parts) {
    auto m = std::make_shared<pf::Mesh>();
    for (auto& [b, uv] : parts) paint(*m, *b->build(""), uv);
    m->name = name;
    m->markChanged();
    return m;
}
