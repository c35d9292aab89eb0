#include "platform/render/ParticleEmitter.h"

#include "platform/core/Reflection.h"

namespace pf {

void ParticleEmitter::describe(TypeBuilder<ParticleEmitter>& t) {
    PF_FIELD(t, emit);
}

}  // namespace pf
