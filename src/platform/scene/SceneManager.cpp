/*
 * Passes static scene requests on to the one registered host, checking scene names against it
 * first; with no host, requests are dropped and there is no current scene.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace pf {

namespace {
// Not owned: the host must outlive its use here, or be cleared with setHost(nullptr).
SceneHost* g_host = nullptr;
}

void SceneManager::setHost(SceneHost* host) {
    g_host = host;
}

void SceneManager::loadAfterItIsShown(const std::string& name) {
    if (!g_host) return;
    // load repeats the hasScene check, so an unknown name takes its fallback path, without the
    // extra frame.
    if (!g_host->hasScene(name)) return load(name);  // logs the unknown name
    g_host->requestLoadAfterNextFrame(name);
}

void SceneManager::load(const std::string& name) {
    if (!g_host) return;
    if (!g_host->hasScene(name)) {
        // A missing level must not leave the player on a blank screen: back to the level select.
        const bool fallback = name != kFallbackScene && g_host->hasScene(kFallbackScene);
        Log::info("scene load: no scene named '" + name + "' in the manifest; " +
                  (fallback ? "going to '" + std::string(kFallbackScene) + "'"
                            : "staying in '" + currentName() + "'"));
        if (fallback) g_host->requestLoad(kFallbackScene);
        return;
    }
    g_host->requestLoad(name);
}

void SceneManager::reload() {
    if (g_host) g_host->requestReload();
}

std::string SceneManager::currentName() {
    Scene* s = current();
    // Empty both when no host is set and when the host has no scene.
    return s ? s->name() : std::string();
}

Scene* SceneManager::current() {
    return g_host ? g_host->currentScene() : nullptr;
}

void SceneManager::quit() {
    if (g_host) g_host->requestQuit();
}

}  // namespace pf
