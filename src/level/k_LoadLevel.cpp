#include "level/k_LoadLevel.h"

#include "platform/scene/SceneManager.h"
#include "progress/k_GameManager.h"

// With no level chosen in this run the name is empty; the scene manager refuses it with a log line
// and the loading screen stays.
void k_LoadLevel::start() {
    pf::SceneManager::load(k_GameManager::levelToLoad);
}
