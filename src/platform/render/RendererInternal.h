#pragma once
// What the renderer's files share: material kinds, the instance layout, and the GPU mesh and draw
// group records behind Renderer's private types.

#include <memory>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace pf {

namespace renderer_internal {

// Per-instance attributes: model matrix (4 columns), colour, uv offset and scale.
constexpr int kInstanceFloats = 24;
constexpr int kWorldTextBake = 64;  // pixel size world text is baked at, then scaled

enum Kind { kStandard, kUnlit, kTransparent, kAdditive, kEmissive, kStriped };

inline Kind kindOf(const Material& m) {
    if (m.shader == "unlit") return kUnlit;
    if (m.shader == "transparent") return kTransparent;
    if (m.shader == "additive") return kAdditive;
    if (m.shader == "emissive") return kEmissive;
    if (m.shader == "striped") return kStriped;
    return kStandard;
}

}  // namespace renderer_internal

struct Renderer::GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> source;
};

struct Renderer::Group {
    std::shared_ptr<Mesh> mesh;
    GLuint texture = 0;
    int kind = renderer_internal::kStandard;
    bool receive = true;
    size_t first = 0, count = 0;  // instances in instanceData_
    float distance = 0;           // from the camera, for the drawing order
    bool flush = false;           // every instance lies flush with the ground
    float top = -1e30f;           // the highest instance's top
    std::vector<float> data;      // instance floats while collecting
};

}  // namespace pf
