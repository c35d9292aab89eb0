#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/scene/Scene.h"

namespace pf {

Component::Component() : handle_(HandleTable::acquire(this)) {}
Component::~Component() {
    HandleTable::release(handle_);
}

void reportMissingReference(Component& c, const char* what) {
    if (c.missingReported_) return;
    c.missingReported_ = true;
    Log::info(c.typeName() + " on '" + (c.object_ ? c.object_->path() : std::string("?")) +
              "': " + what + "; the call was cut short");
}

Scene& Component::scene() const {
    return object_->scene();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_) object_->scene().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->active();
}

const std::string& Component::typeName() const {
    static const std::string unregistered = "Component";
    return type_ ? type_->name : unregistered;
}

void Component::startRoutine(Routine routine) {
    scene().routines().adopt(this, std::move(routine));
}

void Component::repeat(const std::string& name, float delay, float interval,
                       std::function<void()> fn) {
    scene().routines().repeat(this, name, delay, interval, std::move(fn));
}

void Component::stopRepeating(const std::string& name) {
    scene().routines().cancel(this, name);
}
void Component::stopRepeating() {
    scene().routines().cancelAll(this);
}
bool Component::isRepeating(const std::string& name) const {
    return scene().routines().isRepeating(this, name);
}

}  // namespace pf
