#pragma once
// A scene object: name, tag, active flag, transform in a hierarchy, and its components.
// Objects are owned by their Scene; create them through Scene::createObject or a scene file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace pf {

class Component;
class ObjectHost;
class Scene;
struct TypeInfo;

class Object {
  public:
    Object(ObjectHost& host, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;
    std::string tag = "";
    /// Collision layer (0..31) for raycast masks.
    int layer = 0;

    /// The scene that owns this object (defined by the scene layer).
    Scene& scene() const;
    ObjectHost& host() const { return *host_; }
    /// Id from the scene file ("" for objects made at run time); references use "#id".
    const std::string& id() const { return id_; }
    /// Names from the root joined by "/".
    std::string path() const;
    /// Place in the scene's creation order (what Scene::objects() lists in), for layers that keep
    /// their members in scene order without walking the scene.
    uint64_t creationIndex() const { return creationIndex_; }
    /// This object's slot in the handle table (see Ref.h).
    HandleId handleId() const { return handle_; }

    // --- Activation ---------------------------------------------------------------------------
    bool activeOwn() const { return activeOwn_; }
    /// Active itself and every parent active.
    bool active() const { return active_; }
    void setActive(bool on);
    /// Destroy at the end of the frame (with children and components).
    bool destroyPending() const { return destroyPending_; }

    // --- Transform ----------------------------------------------------------------------------
    // The local pose, relative to the parent: read here, written through the setters (local or
    // world), which tell the owner once per physics step that the object moved, so that what
    // follows transforms (colliders without a body) looks only at objects that did.
    const Vec3& localPosition = localPosition_;
    const Quat& localRotation = localRotation_;
    const Vec3& localScale = localScale_;
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    /// Since the owner last took the list of moved objects (Scene::takeMovedObjects).
    bool movedNoted() const { return movedNoted_; }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    /// Euler degrees (z, x, y order; each in [0, 360)).
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);
    Vec3 worldScale() const;
    Vec3 forward() const;  // world +z
    Vec3 right() const;    // world +x
    Vec3 up() const;       // world +y
    Mat4 localToWorld() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const;
    Vec3 inverseTransformDirection(const Vec3& world) const;
    void rotate(const Vec3& eulerDegrees);  // in local space
    void translate(const Vec3& world);

    // --- Hierarchy ----------------------------------------------------------------------------
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Re-parents; with keepWorld the world pose stays, otherwise the local pose does.
    void setParent(Object* parent, bool keepWorld = true);
    /// Direct child by name, or a path of names joined by "/".
    Object* findChild(const std::string& nameOrPath) const;
    Object* root();
    bool isDescendantOf(const Object* other) const;

    // --- Components ---------------------------------------------------------------------------
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* addComponent();
    Component* addComponent(const TypeInfo& type);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    /// On this object or any descendant active in the hierarchy (this object always counts).
    template <class T>
    T* findInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* findInParents() const;
    Component* getComponent(const std::string& typeName) const;

  private:
    friend class Scene;
    friend class Component;
    void attach(std::unique_ptr<Component> c, uint32_t hooks);
    void refreshActive(bool parentActive);
    template <class T, class F>
    void visit(bool includeInactive, F&& f) const;

    void noteMoved();

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    bool movedNoted_ = false;
    ObjectHost* host_;
    HandleId handle_;
    std::string id_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeOwn_ = true;
    bool active_ = true;
    bool destroyPending_ = false;
    bool everActive_ = false;
    uint64_t creationIndex_ = 0;
};

}  // namespace pf

#include "platform/core/Component.h"

namespace pf {

template <class T>
T* Object::addComponent() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    attach(std::move(owned), hookBitsOf<T>());
    return raw;
}

template <class T>
T* Object::getComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T, class F>
void Object::visit(bool includeInactive, F&& f) const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            if (!f(t)) return;
    for (Object* child : children_)
        if (includeInactive || child->active()) child->visit<T>(includeInactive, f);
}

template <class T>
T* Object::findInChildren(bool includeInactive) const {
    T* found = nullptr;
    visit<T>(includeInactive, [&](T* t) {
        if (!found) found = t;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> Object::findAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visit<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Object::findInParents() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace pf
