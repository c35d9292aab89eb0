#pragma once
// The animation subsystem: its module (each scene gets its animation system) and components.

#include <memory>

#include "platform/scene/EngineModule.h"

namespace pf {

class TypeRegistry;

std::unique_ptr<EngineModule> makeAnimModule();
void registerAnimComponents(TypeRegistry& r);

}  // namespace pf
