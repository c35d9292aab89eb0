/*
 * Keeps a component's handle valid for exactly its lifetime and passes its enabled changes and
 * routines on to the host of its object. The routine methods use object_ unchecked, so they need a
 * component that is already attached to an object.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/ObjectHost.h"
#include "platform/core/RoutineScheduler.h"

namespace pf {

Component::Component() : handle_(HandleTable::acquire(this)) {}
Component::~Component() {
    HandleTable::release(handle_);
}

void reportMissingReference(Component& c, const char* what) {
    // The flag is never cleared here, so a hook that fails every frame logs one line, not
    // thousands.
    if (c.missingReported_) return;
    c.missingReported_ = true;
    Log::info(c.typeName() + " on '" + (c.object_ ? c.object_->path() : std::string("?")) +
              "': " + what + "; the call was cut short");
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before attachment there is no host to tell; only the flag changes.
    if (object_) object_->host().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->active();
}

const std::string& Component::typeName() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string unregistered = "Component";
    return type_ ? type_->name : unregistered;
}

void Component::startRoutine(Routine routine) {
    object_->host().routines().adopt(this, std::move(routine));
}

void Component::repeat(const std::string& name, float delay, float interval,
                       std::function<void()> fn) {
    object_->host().routines().repeat(this, name, delay, interval, std::move(fn));
}

void Component::stopRepeating(const std::string& name) {
    object_->host().routines().cancel(this, name);
}
void Component::stopRepeating() {
    object_->host().routines().cancelAll(this);
}
bool Component::isRepeating(const std::string& name) const {
    return object_->host().routines().isRepeating(this, name);
}

}  // namespace pf
