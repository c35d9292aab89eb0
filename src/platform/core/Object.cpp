/*
 * Implements a tree node that stores its transform relative to its parent and works out world
 * values by walking up the parent chain on each call, with nothing cached. World setters convert
 * into the parent's space and end in the local setters, which ignore unchanged values and
 * otherwise report through noteMoved(). Activity flows the other way: refreshActive() pushes it
 * from parent to children. The object owns its components, and the host is told of each change of
 * activity, parent or component list.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/core/ObjectHost.h"

namespace pf {

Object::Object(ObjectHost& host, std::string n)
    : name(std::move(n)), host_(&host), handle_(HandleTable::acquire(this)) {}
Object::~Object() {
    HandleTable::release(handle_);
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Object::setActive(bool on) {
    if (activeOwn_ == on) return;
    activeOwn_ = on;
    refreshActive(parent_ ? parent_->active_ : true);
}

// active_ is the object's own switch combined with its parent's state. An unchanged result ends
// the walk, since nothing below can differ either; switching an object on under an inactive parent
// therefore notifies nobody. The host hears of a parent before its children.
void Object::refreshActive(bool parentActive) {
    const bool now = activeOwn_ && parentActive;
    if (now == active_) return;
    active_ = now;
    host_->onActiveChanged(*this);
    for (Object* c : children_) c->refreshActive(now);
}

void Object::noteMoved() {
    // While the flag stays set, further moves make no host call. Only the moved object is
    // reported, although the world poses of its children change too.
    if (movedNoted_) return;
    movedNoted_ = true;
    host_->onTransformChanged(*this);
}

void Object::setLocalPosition(const Vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    noteMoved();
}

void Object::setLocalRotation(const Quat& q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    noteMoved();
}

void Object::setLocalScale(const Vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    noteMoved();
}

Mat4 Object::localToWorld() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
             glm::scale(Mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorld() * m : m;
}

Vec3 Object::position() const {
    return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

void Object::setPosition(const Vec3& world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Object::setRotation(const Quat& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Object::eulerAngles() const {
    return quatToEuler(rotation());
}
void Object::setEulerAngles(const Vec3& d) {
    setRotation(eulerToQuat(d));
}
Vec3 Object::localEulerAngles() const {
    return quatToEuler(localRotation);
}
void Object::setLocalEulerAngles(const Vec3& d) {
    setLocalRotation(eulerToQuat(d));
}

Vec3 Object::worldScale() const {
    // A per-axis product that takes no account of rotations between the levels.
    return parent_ ? parent_->worldScale() * localScale : localScale;
}

Vec3 Object::forward() const {
    return rotation() * Vec3(0, 0, 1);
}
Vec3 Object::right() const {
    return rotation() * Vec3(1, 0, 0);
}
Vec3 Object::up() const {
    return rotation() * Vec3(0, 1, 0);
}

Vec3 Object::transformPoint(const Vec3& p) const {
    Vec3 local = localRotation * (localScale * p) + localPosition;
    return parent_ ? parent_->transformPoint(local) : local;
}

Vec3 Object::inverseTransformPoint(const Vec3& world) const {
    // Undoes transformPoint() in reverse, outermost parent first, then position, rotation and
    // scale. With position (1,0,0), scale 2 and no rotation, world (5,0,0) gives (2,0,0). An axis
    // of scale 0 cannot be inverted and yields 0.
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 v = glm::inverse(localRotation) * (inParent - localPosition);
    return {localScale.x != 0 ? v.x / localScale.x : 0, localScale.y != 0 ? v.y / localScale.y : 0,
            localScale.z != 0 ? v.z / localScale.z : 0};
}

Vec3 Object::transformDirection(const Vec3& d) const {
    return rotation() * d;
}
Vec3 Object::inverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Object::rotate(const Vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes, whereas translate() moves along
    // the world's.
    setLocalRotation(localRotation * eulerToQuat(eulerDegrees));
}

void Object::translate(const Vec3& world) {
    setPosition(position() + world);
}

void Object::setParent(Object* p, bool keepWorld) {
    // Hanging an object under itself or its own descendant would make a loop, and the walks up the
    // parent chain would never end.
    if (p == parent_ || p == this || (p && p->isDescendantOf(this))) return;
    // Read before relinking, because these values depend on the old parent.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = worldScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (keepWorld) {
        // parent_ is already the new one, so the setters convert into its space. World scale 6
        // under a parent of scale 2 becomes local 3; a parent axis of 0 keeps the world value.
        // Without keepWorld the local values stay and the world pose may change.
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = p ? p->worldScale() : Vec3(1.0f);
        setLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z});
    }
    host_->onParentChanged(*this);
    refreshActive(p ? p->active_ : true);
}

Object* Object::findChild(const std::string& nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    const std::string head = nameOrPath.substr(0, slash);
    for (Object* c : children_) {
        if (c->name != head) continue;
        if (slash == std::string::npos) return c;
        // If this child lacks the rest of the path, the search goes on: for "a/b", a second child
        // named "a" is tried when the first has no "b".
        if (Object* found = c->findChild(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool Object::isDescendantOf(const Object* other) const {
    // Starts at the parent, so an object is not its own descendant.
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

Component* Object::addComponent(const TypeInfo& type) {
    auto c = type.create();
    Component* raw = c.get();
    attach(std::move(c), type.hooks);
    return raw;
}

void Object::attach(std::unique_ptr<Component> c, uint32_t hooks) {
    // Owner, hooks and type are filled in before the host is notified, so that it receives a
    // complete component. For an unregistered class type_ can stay null, and typeName() then falls
    // back to "Component".
    c->object_ = this;
    c->hooks_ = hooks;
    Component* raw = c.get();
    // typeid of the pointee, not of the unique_ptr's operator* (a call typeid would evaluate).
    if (!raw->type_) raw->type_ = TypeRegistry::global().find(std::type_index(typeid(*raw)));
    components_.push_back(std::move(c));
    host_->onComponentAdded(*raw);
}

Component* Object::getComponent(const std::string& typeName) const {
    // Returns the first match in the order of adding. Names are compared exactly, so a base class
    // name does not find a derived component.
    for (auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

}  // namespace pf
