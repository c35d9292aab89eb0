#include "platform/ui/PointerEvents.h"

#include <algorithm>

namespace pf {

namespace {
bool orphaned(const PointerEvents::Entry& e) {
    return e.owner.generation != 0 && !HandleTable::lookup(e.owner);
}
}  // namespace

void PointerEvents::add(Component& owner, PointerEventsType type,
                        std::function<void(const PointerEvent&)> callback) {
    dropOrphans();
    triggers.push_back({type, std::move(callback), owner.handleId()});
}

void PointerEvents::dropOrphans() {
    std::erase_if(triggers, orphaned);
}

void PointerEvents::fire(PointerEventsType type, const PointerEvent& e) {
    dropOrphans();
    // A callback may add entries; index so that the loop survives the vector growing.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != type || !triggers[i].callback) continue;
        auto fn = triggers[i].callback;
        if (triggers[i].owner.generation == 0) {
            fn(e);
        } else if (auto* owner = static_cast<Component*>(HandleTable::lookup(triggers[i].owner))) {
            // A destroyed link used inside ends the call with a line naming the owner.
            callHook(*owner, [&] { fn(e); });
        }
    }
}

}  // namespace pf
