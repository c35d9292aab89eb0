/*
 * A contact named "durdur" disables the takip component on the same object, if there is one.
 */
#include "world/durdur.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "world/takip.h"

void durdur::onContactBegin(const pf::Contact& contact) {
    if (!contact.collider || contact.collider->name() != "durdur") return;
    if (auto* follower = getComponent<takip>()) follower->setEnabled(false);
}
