#pragma once
// A list of pointer-event entries on a canvas element: each entry calls its function when its kind
// of event reaches the element (see Canvas.h for how pointer events are routed). Components add
// entries at run time; the list starts empty.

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
    };
    std::vector<Entry> triggers;

    void onPointerDown(const PointerEvent& e) override { fire(PointerEventsType::PointerDown, e); }
    void onDrag(const PointerEvent& e) override { fire(PointerEventsType::Drag, e); }
    void onPointerUp(const PointerEvent& e) override { fire(PointerEventsType::PointerUp, e); }

  private:
    void fire(PointerEventsType type, const PointerEvent& e);
};

}  // namespace pf
