#pragma once
// The ui subsystem: its modules (canvas pointer events before the updates, the GUI pass, the
// menu focus that a pad or the arrow keys move) and components.

#include <filesystem>
#include <memory>

#include "platform/scene/EngineModule.h"

namespace pf {

class SceneHost;
class TypeRegistry;

/// `assetsDir`: the designer's pictures folder, searched before the generated defaults.
std::unique_ptr<EngineModule> makeUiModule(SceneHost& host, const std::filesystem::path& assetsDir);
std::unique_ptr<EngineModule> makeMenuFocusModule(SceneHost& host);
void registerUiComponents(TypeRegistry& r);

}  // namespace pf
