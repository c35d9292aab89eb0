/*
 * Draws the live particles of the scene's enabled emitters as camera-facing quads. draw collects
 * the emitters, sorts them far to near, writes their particles into one buffer and issues one
 * instanced draw for each emitter. init must succeed first, as it builds the program and the
 * buffer objects that draw binds.
 */
#include "platform/render/ParticlePass.h"

#include <algorithm>

#include "platform/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/ParticleEmitter.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Scene.h"

namespace pf {

namespace {

constexpr int kFloats = 8;  // centre (3), size (1), colour (4)

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

ParticlePass::~ParticlePass() {
    // Deleting needs the GL context to be current still; a zero handle means init never got as far
    // as creating it.
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ParticlePass::init(std::string& error) {
    if (!program_.build("particles", shaders::particleVertex, shaders::particleFragment, error))
        return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // A divisor of 1 advances the attribute once per quad instead of once per vertex, so all six
    // vertices of a quad read the same particle.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
    return true;
}

ParticlePass::Counts ParticlePass::draw(Scene& scene, const Mat4& view, const Mat4& viewProj,
                                        const Vec3& cameraPos) {
    Counts counts;
    struct Batch {
        const ParticleEmitter* emitter;
        float distance;
    };
    std::vector<Batch> batches;
    for (const auto& o : scene.objects()) {
        if (!o->active()) continue;
        for (const auto& c : o->components()) {
            auto* e = dynamic_cast<ParticleEmitter*>(c.get());
            if (!e || !e->enabled() || e->alive() == 0) continue;
            batches.push_back({e, glm::length(o->position() - cameraPos)});
        }
    }
    if (batches.empty()) return counts;
    // Far emitters first, so nearer smoke blends over farther smoke.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.distance > b.distance; });

    // The camera's right and up axes in the world, from the view matrix's rows.
    const Vec3 right{view[0][0], view[1][0], view[2][0]};
    // glm indexes by column first, so a fixed second index walks along a row.
    const Vec3 up{view[0][1], view[1][1], view[2][1]};
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(program_.uniform("uRight"), right.x, right.y, right.z);
    glUniform3f(program_.uniform("uUp"), up.x, up.y, up.z);
    const int additiveLoc = program_.uniform("uAdditive");
    glEnable(GL_DEPTH_TEST);
    // Particles are still tested against the depth of solid objects but write none, otherwise a
    // near quad's clear edges would hide the smoke behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    // Every emitter's particles in one buffer, then one instanced draw per emitter.
    data_.clear();
    // First particle and count for each batch, in the order of batches; the draw loop pairs the
    // two by index.
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const Batch& b : batches) {
        const ParticleEmitter& e = *b.emitter;
        std::vector<const ParticleSystem::Particle*> ps;
        for (const auto& p : e.system().particles()) ps.push_back(&p);
        // Sorts pointers, leaving the system's own particle order alone; far to near again, since
        // blending depends on order.
        std::sort(ps.begin(), ps.end(), [&](const auto* a, const auto* c) {
            return glm::length(a->position - cameraPos) > glm::length(c->position - cameraPos);
        });
        const size_t first = data_.size() / kFloats;
        for (const auto* p : ps) {
            // The fraction of life used, with a floor on lifetime to avoid dividing by zero. With
            // the default look, age 0.6 of 1.2 s gives 0.5: size 0.875 and alpha 0.275.
            const float t = std::clamp(p->age / std::max(p->lifetime, 1e-3f), 0.0f, 1.0f);
            const float size = e.startSize + (e.endSize - e.startSize) * t;
            const Color col = mix(e.startColor, e.endColor, t);
            data_.insert(data_.end(), {p->position.x, p->position.y, p->position.z, size, col.r,
                                       col.g, col.b, col.a});
        }
        ranges.emplace_back(first, ps.size());
    }
    const size_t bytes = data_.size() * sizeof(float);
    // Never shrinks, so the buffer keeps one size once the largest frame has been seen. The 4096
    // byte minimum holds 128 particles of 32 bytes.
    capacity_ = std::max({capacity_, bytes, size_t{4096}});
    // Passing no data asks for fresh storage, so the driver need not wait for draws still reading
    // the last contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data_.data());
    const GLsizei stride = kFloats * sizeof(float);
    for (size_t i = 0; i < batches.size(); ++i) {
        const ParticleEmitter& e = *batches[i].emitter;
        const auto [first, count] = ranges[i];
        const size_t base = first * stride;
        // Moves the start of both attributes to this emitter's first particle: if 10 come before
        // it, base is 320. The colour follows 16 bytes later, after the four floats of centre and
        // size. vbo_ must be bound here, as the pointer call records the bound buffer.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base));
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 16));
        if (e.additive)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(additiveLoc, e.additive ? 1 : 0);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(count));
        ++counts.drawCalls;
        counts.particles += static_cast<int>(count);
    }
    glBindVertexArray(0);
    // Depth writes must come back on, since the mask also blocks a later depth clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return counts;
}

}  // namespace pf
