/*
 * Sums frame times and destroys its own object; timer is a field too, so a scene can start it
 * part-way.
 */
#include "world/destroyAfter.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

void destroyAfter::update() {
    timer += pf::Time::deltaTime();
    if (timer >= destroyTime) scene().destroy(&object());
}

void destroyAfter::fields(pf::TypeBuilder<destroyAfter>& t) {
    PF_FIELD(t, destroyTime);
    PF_FIELD(t, timer);
}
