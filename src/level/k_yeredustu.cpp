/*
 * Ends the level through k_LevelManager::GameOver when the cargo touches one of two named
 * colliders. Contacts after the end are ignored, so the first result's message stays.
 */
#include "level/k_yeredustu.h"

#include "level/k_LevelManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "progress/SettingsKeys.h"

void k_yeredustu::onContactBegin(const pf::Contact& contact) {
    if (!contact.collider) return;
    const std::string& other = contact.collider->name();
    // Names are compared exactly; contact with anything else, such as the truck, is harmless.
    if (other != "Terrain" && other != "yasak") return;
    if (k_LevelManager::gameEnded) return;
    // The language is read only when the level is about to end.
    const char* message = keys::english() ? "Cargo !! Crashed!" : "Yuk Kamyondan Dustu !!";
    if (levelManager) levelManager->GameOver(message);
}

void k_yeredustu::fields(pf::TypeBuilder<k_yeredustu>& t) {
    PF_FIELD(t, levelManager);
    PF_FIELD(t, CrashSound);
}
