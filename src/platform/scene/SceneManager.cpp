/*
 * Passes scene requests from components to the registered SceneHost, which carries them out.
 * Without a host, requests do nothing and queries give null or an empty name.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace pf {

namespace {
SceneHost* g_host = nullptr;
// A function-local static is constructed on first use, so the name can be set even during static
// initialization elsewhere.
std::string& fallback() {
    static std::string name;
    return name;
}
}  // namespace

void SceneManager::setFallbackScene(const std::string& name) {
    fallback() = name;
}
const std::string& SceneManager::fallbackScene() {
    return fallback();
}

void SceneManager::setHost(SceneHost* host) {
    g_host = host;
}

void SceneManager::loadAfterItIsShown(const std::string& name) {
    if (!g_host) return;
    // An unknown name has no frame to wait for: load requests the fallback at once.
    if (!g_host->hasScene(name)) return load(name);  // logs the unknown name
    g_host->requestLoadAfterNextFrame(name);
}

void SceneManager::load(const std::string& name) {
    if (!g_host) return;
    if (!g_host->hasScene(name)) {
        const std::string& to = fallbackScene();
        // The fallback must itself exist in the host; otherwise the request is only logged and the
        // current scene stays.
        const bool toFallback = !to.empty() && name != to && g_host->hasScene(to);
        Log::info("scene load: no scene named '" + name + "' in the manifest; " +
                  (toFallback ? "going to '" + to + "'" : "staying in '" + currentName() + "'"));
        if (toFallback) g_host->requestLoad(to);
        return;
    }
    g_host->requestLoad(name);
}

void SceneManager::reload() {
    if (g_host) g_host->requestReload();
}

std::string SceneManager::currentName() {
    Scene* s = current();
    return s ? s->name() : std::string();
}

Scene* SceneManager::current() {
    return g_host ? g_host->currentScene() : nullptr;
}

void SceneManager::quit() {
    if (g_host) g_host->requestQuit();
}

}  // namespace pf
