#pragma once
// The frame loop's view of an engine subsystem. The loop lives in app/, on top; each subsystem
// below it makes its module, so none of them needs to know the loop.

#include <nlohmann/json.hpp>

namespace pf {

class Scene;

/// An engine subsystem that hooks into the frame loop (GUI, renderer, audio, physics set-up).
/// Each subsystem makes its own (XModule.h); the frame loop's list of them is app/Modules.cpp.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// A new scene was made, before its file is read: add scene systems here.
    virtual void sceneCreated(Scene& scene) {}
    /// After input, before the scene's passes.
    virtual void beginFrame() {}
    /// Whether beginFrame also runs while a shown interstitial covers the game (whose frames run
    /// no scene passes): the gamepad's menu focus must still reach the close button.
    virtual bool runsWhileCovered() const { return false; }
    virtual void render(Scene& scene) {}
    virtual void guiBegin() {}
    virtual void guiEnd() {}
    /// After the end of the frame (scene change included).
    virtual void endFrame() {}
    /// Whether the game is covered this frame (a shown interstitial): the frame loop then runs no
    /// scene passes, only the modules that run while covered.
    virtual bool coversGame() const { return false; }
    /// Adds entries to the headless dump.
    virtual void dump(nlohmann::json& out) {}
};

}  // namespace pf
