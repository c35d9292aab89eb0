/*
 * One trigger callback tests its own latch, the collider's name and the shared ended flag, then
 * acts on the level manager, the target and the second countdown in that order. Nothing here
 * resets the latch.
 */
#include "level/k_TriggerActivate.h"

#include "platform/core/Reflection.h"

#include "level/LevelRules.h"
#include "level/k_LevelManager.h"
#include "level/watchadstime.h"
#include "platform/physics/Collider.h"

void k_TriggerActivate::onTriggerEnter(pf::Collider& other) {
    if (done_ || other.name() != "BoxCollider" || k_LevelManager::gameEnded) return;
    done_ = true;
    if (levelManager) levelManager->StopClock();
    level::setActive(target, true);
    if (countdown) countdown->GameOver("");
}

void k_TriggerActivate::describe(pf::TypeBuilder<k_TriggerActivate>& t) {
    PF_FIELD(t, target);
    PF_FIELD(t, levelManager);
    PF_FIELD(t, countdown);
}
