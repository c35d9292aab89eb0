#pragma once
// A fixed budget of billboard particles: spawned at a point, they fly, slow down, fall or rise,
// grow and fade, and die after their lifetime. No allocation after construction: a full budget
// spawns nothing more until a particle dies. Simulated on the CPU every frame (headless too), so
// the dump and the tests see the same particles that a window draws.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace pf {

struct ParticleLook {
    float rate = 30;          // particles per second while emitting
    float lifetime = 1.2f;    // seconds
    float speed = 1.5f;       // m/s at birth, along the emitter's up axis and spread about it
    float spread = 0.6f;      // 0: straight along the axis, 1: any direction of the half-space
    float gravity = -0.5f;    // m/s² pulling down (negative lifts: smoke rises slowly)
    float drag = 1.5f;        // per second: how fast particles lose their speed
    float startSize = 0.35f;  // m across at birth
    float endSize = 1.4f;     // m across at death
    Color startColor{0.85f, 0.85f, 0.85f, 0.55f};
    Color endColor{0.7f, 0.7f, 0.7f, 0.0f};
};

class ParticleSystem {
  public:
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0, lifetime = 1;
    };
    /// The most particles one emitter may have alive; budgets above it are cut to it.
    static constexpr int kMaxBudget = 256;

    explicit ParticleSystem(int budget = 64);
    void setBudget(int budget);
    int budget() const { return budget_; }

    /// Ages and moves the live particles, then spawns `rate × dt` new ones at `origin` (with the
    /// fraction carried over) while `emitting`. `axis` is the emitter's up direction in the world.
    void step(float dt, bool emitting, const Vec3& origin, const Vec3& axis, const ParticleLook& l,
              const Vec3& inherit = Vec3(0));
    /// Spawns `n` particles at once (sparks on a crash), as far as the budget allows.
    void burst(int n, const Vec3& origin, const Vec3& axis, const ParticleLook& l);
    void clear() { live_.clear(); }

    int alive() const { return static_cast<int>(live_.size()); }
    const std::vector<Particle>& particles() const { return live_; }

  private:
    void spawn(const Vec3& origin, const Vec3& axis, const ParticleLook& l, const Vec3& inherit);
    float random();  // 0 .. 1, the emitter's own sequence (leaves the game's random numbers alone)

    int budget_;
    std::vector<Particle> live_;
    float carry_ = 0;
    uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace pf
