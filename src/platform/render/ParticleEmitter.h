#pragma once
// A particle emitter (skid smoke, dust, sparks). Registered as "ParticleEmitter"; scripts switch
// `emit` on and off or call burst(). The particles live in a fixed budget per emitter, are
// simulated every frame (headless too: the dump's "particles" is the live count) and the renderer
// draws each emitter's particles as camera-facing quads in one instanced draw call.
//
// Scene file (every field but "emit" optional; the defaults are light grey tyre smoke):
//   { "type": "ParticleEmitter", "emit": false,
//     "budget": 64,             // most particles alive at once (at most 256)
//     "rate": 30,               // particles per second while emitting
//     "lifetime": 1.2,          // seconds
//     "speed": 1.5,             // m/s at birth along the object's up axis
//     "spread": 0.6,            // 0 straight up the axis .. 1 any direction of that half-space
//     "gravity": -0.5,          // m/s² pulling down (negative rises)
//     "drag": 1.5,              // per second
//     "startSize": 0.35, "endSize": 1.4,   // m across
//     "startColor": [0.85, 0.85, 0.85, 0.55], "endColor": [0.7, 0.7, 0.7, 0],
//     "additive": false }       // true adds light (sparks), false blends (smoke, dust)

#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

namespace pf {

class ParticleEmitter : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<ParticleEmitter>& t);
    bool emit = true;
    int budget = 64;
    float rate = 30, lifetime = 1.2f, speed = 1.5f, spread = 0.6f, gravity = -0.5f, drag = 1.5f;
    float startSize = 0.35f, endSize = 1.4f;
    Color startColor{0.85f, 0.85f, 0.85f, 0.55f};
    Color endColor{0.7f, 0.7f, 0.7f, 0.0f};
    bool additive = false;

    ParticleLook look() const {
        return {rate, lifetime,  speed,   spread,     gravity,
                drag, startSize, endSize, startColor, endColor};
    }

    void start() override;
    void update() override;
    void addToDump(nlohmann::json& objectEntry) const override;

    /// Spawns `n` particles at once where the emitter is (within the budget).
    void burst(int n);
    const ParticleSystem& system() const { return system_; }
    int alive() const { return system_.alive(); }

  private:
    ParticleSystem system_;
};

}  // namespace pf
