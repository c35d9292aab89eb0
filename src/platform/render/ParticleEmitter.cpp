#include "platform/render/ParticleEmitter.h"

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace pf {

void ParticleEmitter::start() {
    system_.setBudget(budget);
}

void ParticleEmitter::update() {
    if (system_.budget() != budget) system_.setBudget(budget);
    system_.step(Time::deltaTime(), emit && enabled(), object().position(), object().up(), look());
}

void ParticleEmitter::burst(int n) {
    if (system_.budget() != budget) system_.setBudget(budget);
    system_.burst(n, object().position(), object().up(), look());
}

void ParticleEmitter::describeInDump(nlohmann::json& e) const {
    e["particles"] = system_.alive();
}

}  // namespace pf
