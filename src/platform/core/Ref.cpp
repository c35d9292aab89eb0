#include "platform/core/Ref.h"

#include <string>

namespace pf {

namespace {
std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
}  // namespace

HandleId HandleTable::acquire(void* target) {
    auto& table = slots_;
    uint32_t slot;
    if (!freeSlots().empty()) {
        slot = freeSlots().back();
        freeSlots().pop_back();
    } else {
        slot = static_cast<uint32_t>(table.size());
        table.push_back({});
    }
    Slot& s = table[slot];
    s.target = target;
    if (++s.generation == 0) s.generation = 1;  // 0 means "no target"
    return {slot, s.generation};
}

void HandleTable::release(HandleId id) {
    auto& table = slots_;
    if (id.generation == 0 || id.slot >= table.size()) return;
    Slot& s = table[id.slot];
    if (s.generation != id.generation) return;
    s.target = nullptr;
    // A new generation now, so that handles to the old target stay empty even before reuse.
    if (++s.generation == 0) s.generation = 1;
    freeSlots().push_back(id.slot);
    ++releases_;
}

void throwMissingReference(const char* kind) {
    throw MissingReference(std::string("a link to ") + kind + " that was destroyed was used");
}

}  // namespace pf
