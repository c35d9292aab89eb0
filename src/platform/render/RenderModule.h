#pragma once
// The render subsystem: its module (a new scene's meshes and pictures go to the GL at the end of
// the frame that loaded it; each frame's scene and GUI drawn) and components.

#include <memory>

#include "platform/scene/EngineModule.h"

namespace pf {

class TypeRegistry;

class SceneHost;

std::unique_ptr<EngineModule> makeRenderModule(SceneHost& host);
void registerRenderComponents(TypeRegistry& r);

}  // namespace pf
