#pragma once
// A list of pointer-event entries on a canvas element: each entry calls its function when its kind
// of event reaches the element (see Canvas.h for how pointer events are routed). Components add
// entries at run time; the list starts empty.
//
// An entry added with an owner belongs to that component: its function may capture the owner, and
// once the owner is destroyed the entry is dropped instead of called (the element often outlives
// the script that listens to it).

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"

namespace pf {

enum class PointerEventsType { PointerDown, Drag, PointerUp };

class PointerEvents : public Component, public PointerHandler {
  public:
    struct Entry {
        PointerEventsType eventID = PointerEventsType::PointerDown;
        std::function<void(const PointerEvent&)> callback;
        /// The component the callback belongs to (none: the callback captures nothing that can go).
        HandleId owner{};
    };
    std::vector<Entry> triggers;

    /// Adds an entry that lives as long as `owner` does.
    void add(Component& owner, PointerEventsType type,
             std::function<void(const PointerEvent&)> callback);

    void onPointerDown(const PointerEvent& e) override { fire(PointerEventsType::PointerDown, e); }
    void onDrag(const PointerEvent& e) override { fire(PointerEventsType::Drag, e); }
    void onPointerUp(const PointerEvent& e) override { fire(PointerEventsType::PointerUp, e); }

  private:
    void fire(PointerEventsType type, const PointerEvent& e);
    /// Drops the entries whose owner is gone.
    void dropOrphans();
};

}  // namespace pf
