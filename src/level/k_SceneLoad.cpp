#include "level/k_SceneLoad.h"

#include "platform/scene/SceneManager.h"

void k_SceneLoad::start() {
    startRoutine(LoadScene(sceneName, time));
}

pf::Routine k_SceneLoad::LoadScene(std::string name, int seconds) {
    co_await pf::waitSeconds(static_cast<float>(seconds));
    pf::SceneManager::load(name);
}
