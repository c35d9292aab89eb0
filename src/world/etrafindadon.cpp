/*
 * Turns its object to the target first, then slides it along its new right axis; with no target it
 * keeps its rotation and slides on.
 */
#include "world/etrafindadon.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "world/LookAt.h"

void etrafindadon::update() {
    pf::Object& self = object();
    if (target)
        self.setRotation(
            world::lookRotation(target->position() - self.position(), self.rotation()));
    self.translate(self.right() * pf::Time::deltaTime());
}

void etrafindadon::fields(pf::TypeBuilder<etrafindadon>& t) {
    PF_FIELD(t, target);
}
