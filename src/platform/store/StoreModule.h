#pragma once
// The settings store's module: busy writes retried once a frame, a last chance at the end.

#include <memory>

#include "platform/scene/EngineModule.h"

namespace pf {

class SettingsStore;

std::unique_ptr<EngineModule> makeStoreModule(SettingsStore& settings);

}  // namespace pf
