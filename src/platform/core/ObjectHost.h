#pragma once
// What objects and components need of whatever owns them: told of changes, and a routine
// scheduler. The scene implements it; core stays below the scene layer by knowing only this.

namespace pf {

class Object;
class Component;
class RoutineScheduler;

class ObjectHost {
  public:
    virtual void onActiveChanged(Object& o) = 0;
    virtual void onEnabledChanged(Component& c) = 0;
    virtual void onComponentAdded(Component& c) = 0;
    virtual void onParentChanged(Object& o) = 0;
    /// The object's local pose changed: said once until the owner takes its list of moved
    /// objects (and clears their notes).
    virtual void onTransformChanged(Object& o) = 0;
    virtual RoutineScheduler& routines() = 0;

  protected:
    ~ObjectHost() = default;
};

}  // namespace pf
