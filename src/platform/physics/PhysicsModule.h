#pragma once
// The physics subsystem's components, for the engine's registration.

namespace pf {

class TypeRegistry;

void registerPhysicsComponents(TypeRegistry& r);

}  // namespace pf
