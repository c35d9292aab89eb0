/*
 * Turns trigger callbacks into scene events while the zone is active and the collider passes the
 * filter, with separate fired flags for enter and exit.
 */
#include "platform/physics/TriggerZone.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace pf {

namespace {
bool matches(const Object& o, const std::string& name, const std::string& tag) {
    return (name.empty() || o.name == name) && (tag.empty() || o.tag == tag);
}
}  // namespace

// Name and tag must match on the same object: with filterName Wheel and filterTag Player, an
// untagged Wheel on a Player body named Truck fails.
bool TriggerZone::passes(const Collider& other) const {
    if (matches(other.object(), filterName, filterTag)) return true;
    // A truck's wheel or cab collider counts for the truck: its body's object is tested too.
    const RigidBody* body = other.attachedRigidBody();
    return body && matches(body->object(), filterName, filterTag);
}

void TriggerZone::onTriggerEnter(Collider& other) {
    if (!isActiveAndEnabled() || !passes(other) || (once && entered_)) return;
    // Set before firing, so an enter raised from within the event already finds it.
    entered_ = true;
    onEnter.fire(scene());
}

void TriggerZone::onTriggerExit(Collider& other) {
    if (!isActiveAndEnabled() || !passes(other) || (once && exited_)) return;
    exited_ = true;
    onExit.fire(scene());
}

void TriggerZone::fields(TypeBuilder<TriggerZone>& t) {
    PF_FIELD(t, filterName);
    PF_FIELD(t, filterTag);
    PF_FIELD(t, once);
    PF_FIELD(t, onEnter);
    PF_FIELD(t, onExit);
}

}  // namespace pf
