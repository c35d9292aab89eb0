/*
 * Reports game over when the trailer touches something outside its own harmless list, with a crash
 * sound if the object has an audio source.
 */
#include "truck/k_Trailer.h"

#include "level/k_LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Scene.h"

void k_Trailer::start() {
    // Without a tagged object the levelManager set in the scene is kept.
    if (pf::Object* o = scene().findWithTag("LevelManager"))
        levelManager = o->getComponent<k_LevelManager>();
}

void k_Trailer::onContactBegin(const pf::Contact& contact) {
    if (!contact.collider) return;
    const std::string& name = contact.collider->name();
    // This list is shorter than the truck's: "road", for one, is a crash here.
    if (harmless(name) || k_LevelManager::gameEnded) return;
    if (auto* sound = getComponent<pf::AudioSource>()) sound->playOneShot(CrashSound);
    levelManager->GameOver("Oh no, you have crashed!");
}

void k_Trailer::fields(pf::TypeBuilder<k_Trailer>& t) {
    PF_FIELD(t, levelManager);
    PF_FIELD(t, CrashSound);
}
