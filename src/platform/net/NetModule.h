#pragma once
// The net subsystem's module: URLs and web fetches go out only with a window (headless runs
// record them and answer from fixtures).

#include <memory>

#include "platform/scene/EngineModule.h"

namespace pf {

class TypeRegistry;

std::unique_ptr<EngineModule> makeNetModule(bool headless);

}  // namespace pf
