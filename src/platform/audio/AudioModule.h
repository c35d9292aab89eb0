#pragma once
// The audio subsystem: its module (the sound device, the desktop mute key) and components.

#include <memory>

#include "platform/scene/EngineModule.h"

namespace pf {

class TypeRegistry;

class SettingsStore;

/// Windowed runs open the sound device; headless ones stay silent with the same behaviour.
std::unique_ptr<EngineModule> makeAudioModule(SettingsStore& settings, bool headless);
void registerAudioComponents(TypeRegistry& r);

}  // namespace pf
