#pragma once
// Scene management for components: load by name after the current frame (code after the request
// still runs), reload, the current scene's name, quit.

#include <string>

namespace pf {

class Scene;

/// Implemented by the frame loop.
class SceneHost {
  public:
    virtual ~SceneHost() = default;
    virtual void requestLoad(const std::string& name) = 0;
    virtual void requestReload() = 0;
    /// As requestLoad, one frame later: the frame that follows the request is drawn first.
    virtual void requestLoadAfterNextFrame(const std::string& name) { requestLoad(name); }
    virtual void requestQuit() = 0;
    virtual Scene* currentScene() = 0;
    virtual bool hasScene(const std::string& name) const = 0;
};

class SceneManager {
  public:
    /// Where a request for a missing or refused scene leads instead, so a player is never left on
    /// a blank screen; the game names it when it registers ("" for none).
    static void setFallbackScene(const std::string& name);
    static const std::string& fallbackScene();
    /// Loads `name` at the end of this frame; an unknown name logs one line and loads the
    /// fallback scene instead (or changes nothing when that is missing too, or was the name).
    static void load(const std::string& name);
    static void reload();
    /// As load, but the frame after this one is still drawn before the scene goes: a text set
    /// with the request ("LOADING...") is then seen on the screen.
    static void loadAfterItIsShown(const std::string& name);
    static std::string currentName();
    static Scene* current();
    /// Quits the application at the end of this frame.
    static void quit();

    static void setHost(SceneHost* host);
};

}  // namespace pf
