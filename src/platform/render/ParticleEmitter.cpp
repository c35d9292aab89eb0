/*
 * Connects a particle system to its scene object: each update passes on the object's position, up
 * axis and current look, so field changes made by scripts count from the next step.
 */
#include "platform/render/ParticleEmitter.h"

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace pf {

void ParticleEmitter::start() {
    system_.setBudget(budget);
}

void ParticleEmitter::update() {
    if (system_.budget() != budget) system_.setBudget(budget);
    // Steps even with emit off, passing the flag along instead of returning early, so live
    // particles go on being simulated.
    system_.step(Time::deltaTime(), emit && enabled(), object().position(), object().up(), look());
}

void ParticleEmitter::burst(int n) {
    // Repeated here because a script may call burst before start or update has applied the budget.
    if (system_.budget() != budget) system_.setBudget(budget);
    system_.burst(n, object().position(), object().up(), look());
}

void ParticleEmitter::addToDump(nlohmann::json& e) const {
    e["particles"] = system_.alive();
}

void ParticleEmitter::fields(TypeBuilder<ParticleEmitter>& t) {
    PF_FIELD(t, emit);
    PF_FIELD(t, budget);
    PF_FIELD(t, rate);
    PF_FIELD(t, lifetime);
    PF_FIELD(t, speed);
    PF_FIELD(t, spread);
    PF_FIELD(t, gravity);
    PF_FIELD(t, drag);
    PF_FIELD(t, startSize);
    PF_FIELD(t, endSize);
    PF_FIELD(t, startColor);
    PF_FIELD(t, endColor);
    PF_FIELD(t, additive);
}

}  // namespace pf
