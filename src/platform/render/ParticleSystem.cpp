/*
 * Keeps one emitter's particles in live_ and simulates them on the CPU. A step first ages, moves
 * and removes the live ones, then turns elapsed time into spawns, so a newborn is not moved until
 * the next step. Both step and burst go through spawn, which enforces budget_ and draws its
 * variation from the sequence in seed_.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace pf {

ParticleSystem::ParticleSystem(int budget) : budget_(0) {
    setBudget(budget);
}

void ParticleSystem::setBudget(int budget) {
    budget_ = std::clamp(budget, 0, kMaxBudget);
    live_.reserve(static_cast<size_t>(budget_));
    // A smaller budget takes effect at once: the particles at the end of the list are dropped.
    if (static_cast<int>(live_.size()) > budget_) live_.resize(static_cast<size_t>(budget_));
}

float ParticleSystem::random() {
    // xorshift32: cheap, and the same on every platform.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::spawn(const Vec3& origin, const Vec3& axis, const ParticleLook& l,
                           const Vec3& inherit) {
    if (static_cast<int>(live_.size()) >= budget_) return;
    // A direction about the axis, within the spread.
    Vec3 a = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(0, 1, 0);
    // The cross product with the up axis vanishes for a near-vertical direction, so that case
    // takes a fixed side.
    const Vec3 side =
        std::abs(a.y) < 0.99f ? glm::normalize(glm::cross(a, Vec3(0, 1, 0))) : Vec3(1, 0, 0);
    const Vec3 other = glm::cross(a, side);
    const float turn = random() * 6.2831853f;
    const float tilt = l.spread * random();
    const Vec3 dir = glm::normalize(a + (side * std::cos(turn) + other * std::sin(turn)) * tilt);
    Particle p;
    p.position = origin;
    p.velocity = dir * l.speed * (0.6f + 0.8f * random()) + inherit;
    p.age = 0;
    p.lifetime = l.lifetime * (0.75f + 0.5f * random());
    live_.push_back(p);
}

void ParticleSystem::step(float dt, bool emitting, const Vec3& origin, const Vec3& axis,
                          const ParticleLook& l, const Vec3& inherit) {
    if (dt <= 0) return;
    const float keep = std::exp(-l.drag * dt);
    for (Particle& p : live_) {
        p.age += dt;
        p.velocity = p.velocity * keep - Vec3(0, l.gravity * dt, 0);  // gravity pulls down
        p.position += p.velocity * dt;
    }
    std::erase_if(live_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting) {
        carry_ = 0;
        return;
    }
    // At rate 30 and dt 1/60 this adds 0.5, so one particle is born every second step. A full
    // budget still uses up the carry, so no backlog builds up.
    carry_ += l.rate * dt;
    while (carry_ >= 1) {
        carry_ -= 1;
        spawn(origin, axis, l, inherit);
    }
}

void ParticleSystem::burst(int n, const Vec3& origin, const Vec3& axis, const ParticleLook& l) {
    for (int i = 0; i < n; ++i) spawn(origin, axis, l, Vec3(0));
}

}  // namespace pf
