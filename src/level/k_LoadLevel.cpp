#include "level/k_LoadLevel.h"

#include "platform/scene/SceneManager.h"
#include "progress/k_GameManager.h"

// With no level chosen in this run the name is empty; like a missing or refused level, the scene
// manager logs it and opens the level-select page instead.
void k_LoadLevel::start() {
    pf::SceneManager::load(k_GameManager::levelToLoad);
}
