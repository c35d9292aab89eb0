#pragma once
// Base class of every script component. The frame loop calls the hooks below in the order written
// down in docs/frame-order.md; only components that are enabled, on objects active in the
// hierarchy, are called.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace pf {

class Object;
class Scene;
class Collider;
struct Contact;
struct TypeInfo;
template <class T>
class TypeBuilder;  // a class lists its fields through one: `static void fields(TypeBuilder<T>&)`

/// Which hooks a class overrides; the loop skips the rest without a virtual call.
enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookPhysicsStep = 1u << 1,
    kHookAfterUpdate = 1u << 2,
    kHookGui = 1u << 3,
    kHookScreenResized = 1u << 4,
    kHookAll = 0xffffffffu,
};

class Component;
void reportMissingReference(Component& c, const char* what);

class Component {
  public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // --- Hooks --------------------------------------------------------------------------------
    /// Once, when the component's object first becomes active, after every field of the scene is
    /// set.
    virtual void created() {}
    /// Each time the component becomes enabled on an active object.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the component's first frame update (and before its first physics step).
    virtual void start() {}
    /// Every frame.
    virtual void update() {}
    /// Every fixed physics step of 0.02 s of game time, before the world is simulated.
    virtual void physicsStep() {}
    /// Every frame, after every update and the routines.
    virtual void afterUpdate() {}
    /// While the immediate-mode GUI is drawn.
    virtual void drawGui() {}
    /// The screen changed size (a window resized or made full screen, a phone turned) since this
    /// component laid itself out: it lays out again whatever its start placed from the screen
    /// size, and only that. Called on started components, before the frame's starts; one that was
    /// inactive meanwhile hears it before its next hook.
    virtual void screenResized() {}
    /// Trigger zone events, delivered after the physics step to components on both objects.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    /// A solid contact began (once per touch), delivered after the physics step.
    virtual void onContactBegin(const Contact& contact) {}
    /// Before the component goes away (object destroyed or scene unloaded).
    virtual void onDestroy() {}

    /// Adds engine-specific entries ("sprite", "label", ...) to this object's entry in the dump.
    virtual void addToDump(nlohmann::json& objectEntry) const {}

    // --- State --------------------------------------------------------------------------------
    Object& object() const { return *object_; }
    /// The scene that owns this component's object (defined by the scene layer).
    Scene& scene() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    const TypeInfo* type() const { return type_; }
    /// This component's slot in the handle table (see Ref.h).
    HandleId handleId() const { return handle_; }
    /// Registered class name ("k_LevelManager"), or "Component" for unregistered classes.
    const std::string& typeName() const;

    // --- Finding other components ------------------------------------------------------------
    template <class T>
    T* getComponent() const;
    template <class T>
    T* findInChildren() const;
    template <class T>
    T* findInParents() const;

    // --- Routines -----------------------------------------------------------------------------
    /// Adopts a step routine: its first step has already run when the routine function was called.
    /// It ends with its steps, when this component is destroyed or when the scene unloads.
    void startRoutine(Routine routine);
    /// Named repeating routine: `fn` runs every `interval` seconds of game time, the first time
    /// `delay` seconds from now, until stopped by name.
    void repeat(const std::string& name, float delay, float interval, std::function<void()> fn);
    void stopRepeating(const std::string& name);
    void stopRepeating();
    bool isRepeating(const std::string& name) const;

  private:
    friend class Object;
    friend class Scene;
    friend class TypeRegistry;
    friend void reportMissingReference(Component& c, const char* what);
    bool missingReported_ = false;
    Object* object_ = nullptr;
    HandleId handle_;
    const TypeInfo* type_ = nullptr;
    uint32_t hooks_ = kHookAll;
    bool enabled_ = true;
    bool createdCalled_ = false;
    bool startCalled_ = false;
    bool enabledNotified_ = false;  // onEnable sent without a matching onDisable
    bool destroyPending_ = false;
    int laidOutWidth_ = 0, laidOutHeight_ = 0;  // the screen size its layout was made for
};

/// Runs one hook of `c`. A destroyed link used inside ends that call (not the frame, not the
/// game) with a log line, once per component.
template <class F>
void callHook(Component& c, F&& hook) {
    try {
        hook();
    } catch (const MissingReference& e) {
        reportMissingReference(c, e.what());
    }
}

/// Computes which frame hooks a class overrides (an override has a member pointer of its own
/// class).
template <class T>
constexpr uint32_t hookBitsOf() {
    uint32_t bits = 0;
    if (!std::is_same_v<decltype(&T::update), void (Component::*)()>) bits |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::physicsStep), void (Component::*)()>) bits |= kHookPhysicsStep;
    if (!std::is_same_v<decltype(&T::afterUpdate), void (Component::*)()>) bits |= kHookAfterUpdate;
    if (!std::is_same_v<decltype(&T::drawGui), void (Component::*)()>) bits |= kHookGui;
    if (!std::is_same_v<decltype(&T::screenResized), void (Component::*)()>)
        bits |= kHookScreenResized;
    return bits;
}

}  // namespace pf

#include "platform/core/Object.h"

namespace pf {
template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}
template <class T>
T* Component::findInChildren() const {
    return object_->findInChildren<T>();
}
template <class T>
T* Component::findInParents() const {
    return object_->findInParents<T>();
}
}  // namespace pf
