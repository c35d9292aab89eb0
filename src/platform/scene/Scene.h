#pragma once
// One loaded scene: its objects (in creation order), its components, routines and systems (such as
// the physics world). The frame loop drives it through the pass functions at the bottom.

#include <functional>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/ObjectHost.h"
#include "platform/core/RoutineScheduler.h"

namespace pf {

class Scene;

/// A per-scene engine service (physics world, audio sources, ...), told about object changes.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    /// One fixed step of `dt` seconds: simulate, then deliver buffered events.
    virtual void fixedStep(float dt) {}
    /// After the frame hooks (render-side bookkeeping); optional.
    virtual void afterFrame() {}
    virtual void objectActiveChanged(Object& o) {}
    virtual void componentEnabledChanged(Component& c) {}
    /// The component is about to be freed.
    virtual void componentRemoved(Component& c) {}
    virtual void parentChanged(Object& o) {}
};

class Scene final : public ObjectHost {
  public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Unloads: every component gets onDisable/onDestroy, routines end.
    ~Scene();

    const std::string& name() const { return name_; }
    /// True while the scene is being torn down (its components are going, no events are sent).
    bool unloading() const { return unloading_; }

    // --- Objects ------------------------------------------------------------------------------
    Object* createObject(const std::string& name, Object* parent = nullptr);
    /// First object active in the hierarchy with this name ("a/b" finds by path from a root).
    Object* find(const std::string& nameOrPath) const;
    Object* findWithTag(const std::string& tag) const;
    std::vector<Object*> findAllWithTag(const std::string& tag) const;
    /// By scene-file id (any active state).
    Object* findById(const std::string& id) const;
    /// First object with this name, active or not.
    Object* findAny(const std::string& name) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    std::vector<Object*> roots() const;
    void setId(Object& o, const std::string& id);

    /// Copies a template object (with children and components) to a world position and rotation.
    Object* instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                        Object* parent = nullptr);
    /// The objects whose local pose was set since the last call, each once, in the order they
    /// first moved (the physics world takes them at each step, and follows only those).
    void takeMovedObjects(std::vector<Object*>& out);

    /// Destroyed at the end of the frame, with its children.
    void destroy(Object* o);
    void destroy(Component* c);

    RoutineScheduler& routines() override { return routines_; }

    // --- Systems ------------------------------------------------------------------------------
    template <class T>
    T* system() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& addSystem(std::unique_ptr<T> s) {
        T& ref = *s;
        systemOrder_.push_back(s.get());
        systems_[std::type_index(typeid(T))] = std::move(s);
        return ref;
    }
    const std::vector<SceneSystem*>& systems() const { return systemOrder_; }

    // --- Batches: objects made by a loader get created/onEnable only once all fields are set
    // ------
    void beginBatch();
    void endBatch();
    /// Ends a batch that failed: objects made since `firstObject` (an objects().size() taken before
    /// the batch) are removed without any hook having run.
    void abortBatch(size_t firstObject);

    // --- Passes, called by the frame loop
    // ---------------------------------------------------------
    /// The screen size that layouts are made for from now on (the frame loop sets it before the
    /// scene's first frame and at the start of each frame); a component starts laid out for it.
    void setScreenSize(int width, int height);
    /// screenResized() of every started, live component laid out for another screen size, in
    /// creation order.
    void runScreenResized();
    /// Calls start on every component that has not started yet.
    void runStarts();
    void runPhysicsStep();
    void runUpdate();
    void runAfterUpdate();
    void runDrawGui();
    /// The component whose drawGui is running, or nullptr outside the GUI pass (an open dialog
    /// asks it to keep other components' buttons from reacting).
    static const Component* drawingGui();
    /// Calls `fn` on every active, enabled component of `o` (starting it first if needed).
    void forEachLive(Object& o, const std::function<void(Component&)>& fn);
    /// Frees everything destroyed during the frame.
    void flushDestroys();

    // --- Notifications from Object and Component -----------------------------------------------
    void onActiveChanged(Object& o) override;
    void onEnabledChanged(Component& c) override;
    void onComponentAdded(Component& c) override;
    void onParentChanged(Object& o) override;
    void onTransformChanged(Object& o) override;

  private:
    template <uint32_t Bit, class F>
    void runPass(F&& call);
    bool live(const Component& c) const;
    bool ensureStarted(Component& c);
    void startNow(Component& c);
    void layOutAgainIfResized(Component& c);
    void activate(Component& c);
    void deactivate(Component& c);
    void markDestroyed(Object& o);
    void freeObject(Object& o);
    void removeComponent(Component& c);

    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
    uint64_t nextObjectIndex_ = 0;
    std::vector<Component*> components_;  // creation order; nulls are removed at the end of frame
    std::vector<Component*> unstarted_;
    std::vector<Component*> laidOut_;  // components that answer a resize; nulls as in components_
    // For each frame hook (update, physicsStep, afterUpdate, drawGui), the components whose class
    // has it, in creation order, nulls as in components_: a pass visits only those, not every
    // collider and mesh of the scene.
    std::array<std::vector<Component*>, 4> hooked_;
    static constexpr uint32_t kPassHooks[4] = {kHookUpdate, kHookPhysicsStep, kHookAfterUpdate,
                                               kHookGui};
    template <uint32_t Bit>
    std::vector<Component*>& hookedBy();
    int screenWidth_ = 0, screenHeight_ = 0;
    std::map<std::string, Object*> byId_;
    RoutineScheduler routines_;
    std::map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    std::vector<Object*> destroyedObjects_;
    std::vector<Ref<Object>> moved_;  // see takeMovedObjects; handles, as a moved object may go
    std::vector<Component*> destroyedComponents_;
    int batchDepth_ = 0;
    std::vector<Component*> batchPending_;
    bool unloading_ = false;
};

}  // namespace pf
