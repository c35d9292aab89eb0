#pragma once
// Game-wide aids that belong to no scene file: a hook added here runs at the start of every
// frame's updates (after input, before the scene's starts), with the current scene, in every
// scene. The frame-rate display toggled by F3 is one.

#include <functional>

namespace pf {

class Scene;

namespace FrameHooks {
void add(std::function<void(Scene&)> hook);
void run(Scene& scene);
}  // namespace FrameHooks

}  // namespace pf
