/*
 * Starts a routine that sleeps, then changes the scene.
 */
#include "level/k_SceneLoad.h"

#include "platform/core/Reflection.h"
#include "platform/scene/SceneManager.h"

void k_SceneLoad::start() {
    startRoutine(LoadScene(sceneName, time));
}

// The name is taken by value, so the routine keeps its own copy across the wait.
pf::Routine k_SceneLoad::LoadScene(std::string name, int seconds) {
    co_await pf::waitSeconds(static_cast<float>(seconds));
    pf::SceneManager::load(name);
}

void k_SceneLoad::fields(pf::TypeBuilder<k_SceneLoad>& t) {
    PF_FIELD(t, sceneName);
    PF_FIELD(t, time);
}
