#pragma once
// A list of pointer-event entries on a canvas element: each entry calls its function when its kind
// of event reaches the element (see Canvas.h for how pointer events are routed). Components add
// entries at run time; the list starts empty.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"

namespace pf {

enum class EventTriggerType { PointerDown, Drag, PointerUp };

class EventTrigger : public Component, public PointerHandler {
  public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        std::function<void(const PointerEvent&)> callback;
    };
    std::vector<Entry> triggers;

    void onPointerDown(const PointerEvent& e) override { fire(EventTriggerType::PointerDown, e); }
    void onDrag(const PointerEvent& e) override { fire(EventTriggerType::Drag, e); }
    void onPointerUp(const PointerEvent& e) override { fire(EventTriggerType::PointerUp, e); }

  private:
    void fire(EventTriggerType type, const PointerEvent& e);
};

}  // namespace pf
