/*
 * Turns a trigger entry by the truck's body into a win; Win sets gameEnded, so later entries are
 * ignored.
 */
#include "level/finish.h"

#include "level/k_LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

void finish::onTriggerEnter(pf::Collider& other) {
    if (other.name() != "BoxCollider") return;
    if (k_LevelManager::gameEnded) return;
    if (levelManager) levelManager->Win();
}

void finish::fields(pf::TypeBuilder<finish>& t) {
    PF_FIELD(t, levelManager);
}
