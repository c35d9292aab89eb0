/*
 * Turns a contact with the truck's body into a game over, unless the level has already ended, so
 * an earlier result is kept.
 */
#include "level/yasak.h"

#include "level/k_LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"

void yasak::onContactBegin(const pf::Contact& contact) {
    if (!contact.collider || contact.collider->name() != "BoxCollider") return;
    if (k_LevelManager::gameEnded) return;
    if (levelManager) levelManager->GameOver("Crashed !");
}

void yasak::fields(pf::TypeBuilder<yasak>& t) {
    PF_FIELD(t, levelManager);
}
