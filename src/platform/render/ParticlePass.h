#pragma once
// Draws the particles of every active ParticleEmitter as camera-facing soft round quads: one
// instanced draw call per emitter that has live particles, after the opaque meshes (depth tested,
// not written). Smoke and dust blend over what is behind; additive emitters (sparks) add light.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlProgram.h"

namespace pf {

class Scene;

class ParticlePass {
  public:
    struct Counts {
        int drawCalls = 0;
        int particles = 0;
    };

    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    /// Builds the shader and buffers in the current context; false with `error` on failure.
    bool init(std::string& error);
    Counts draw(Scene& scene, const Mat4& view, const Mat4& viewProj, const Vec3& cameraPos);

  private:
    GlProgram program_;
    uint32_t vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    std::vector<float> data_;
};

}  // namespace pf
