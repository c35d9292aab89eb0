#pragma once
// The frame loop (docs/frame-order.md), the current scene and the process-wide services. A back end
// (headless runner or window) feeds input and calls frame() once per frame.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "platform/scene/EngineModule.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

namespace pf {

struct EngineOptions {
    std::filesystem::path scenesDir;  // holds manifest.json, the scene files and prefabs/
    std::filesystem::path
        dataDir;  // settings store and log file; empty: store in memory, no log file
    std::filesystem::path assetsDir;  // textures, sounds, fonts
    Platform platform = Platform::Desktop;
    int width = 1280, height = 720;
    uint64_t seed = 1;
    bool mouseAsTouch = true;
    bool headless = true;
};

class Engine : public SceneHost {
  public:
    explicit Engine(EngineOptions options);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();
    const EngineOptions& options() const { return options_; }

    /// Reads the manifest; throws SceneError with one line when it is missing or malformed.
    void loadManifest();
    const std::string& openingScene() const { return opening_; }
    /// Loads a scene at once (start-up and tests); throws SceneError and keeps the current scene.
    void loadSceneNow(const std::string& name);
    /// Reads the current scene's file and the prefabs anew and restarts the scene from them
    /// (--watch). On a refused file the scene runs on as it was and the one-line reason is
    /// returned; "" on success.
    std::string reloadFromDisk();

    /// Runs one frame of `realSeconds`.
    void frame(float realSeconds);
    bool quitRequested() const { return quit_; }

    Scene* scene() const { return scene_.get(); }
    SceneLoader& loader() { return *loader_; }
    SettingsStore& settings() { return *settings_; }
    void addModule(std::unique_ptr<EngineModule> m);
    template <class T>
    T* module() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    /// The headless dump of the current state.
    nlohmann::json dump() const;

    // SceneHost
    void requestLoad(const std::string& name) override;
    void requestReload() override;
    void requestLoadAfterNextFrame(const std::string& name) override;
    void requestQuit() override;
    Scene* currentScene() override { return scene_.get(); }
    bool hasScene(const std::string& name) const override;

  private:
    std::unique_ptr<Scene> buildScene(const std::string& name);
    void switchScene(std::unique_ptr<Scene> next);
    /// A frame under a shown interstitial: only its picture and close button.
    void coveredFrame(float realSeconds);

    EngineOptions options_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SceneLoader> loader_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::string> sceneNames_;
    std::string opening_;
    std::string pendingLoad_;
    bool holdLoadOneFrame_ = false;  // the pending load waits for one more frame to be drawn
    bool quit_ = false;
    double accumulator_ = 0;
};

/// Installs the engine layer's modules (GUI, renderer, audio, physics) into an engine.
void installModules(Engine& engine);

}  // namespace pf
