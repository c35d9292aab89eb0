#include "platform/ui/PointerEvents.h"

namespace pf {

void PointerEvents::fire(PointerEventsType type, const PointerEvent& e) {
    // A callback may add entries; index so that the loop survives the vector growing.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type && triggers[i].callback) {
            auto fn = triggers[i].callback;
            fn(e);
        }
}

}  // namespace pf
