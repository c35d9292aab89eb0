#pragma once
// A particle emitter (skid smoke and the like). Registered as "ParticleEmitter"; `emit` switches
// the emission on and off. Particles themselves are not simulated: the flag is what scripts drive
// and what the dump shows.
//
// Scene file:  { "type": "ParticleEmitter", "emit": false }

#include "platform/core/Component.h"

namespace pf {

class ParticleEmitter : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void describe(TypeBuilder<ParticleEmitter>& t);
    bool emit = true;
};

}  // namespace pf
