#pragma once
// Handles to scene objects and components that read as empty once their target is gone.
//
// Every live Object and Component owns a slot in one process-wide table; freeing it bumps the
// slot's generation, so a handle (slot + generation) taken earlier no longer matches and reads
// as null. Scene links and anything a component keeps across frames are held this way:
//
//   pf::Ref<pf::Object> GUIResults;          // set by the scene file
//   if (GUIResults) GUIResults->setActive(true);
//   pf::ScreenLabel* label = TimerLabel.get();  // null once the label is destroyed
//
// Using `->` or `*` on an empty handle throws MissingReference; the frame loop ends that one
// hook call with a log line instead of touching freed memory.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace pf {

class Object;
class Component;

struct HandleId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no target
};

class HandleTable {
  public:
    static HandleId acquire(void* target);
    static void release(HandleId id);
    static void* lookup(HandleId id) {
        if (id.generation == 0 || id.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.slot];
        return s.generation == id.generation ? s.target : nullptr;
    }
    /// How many targets have gone so far: while it stays the same, every handle that read a
    /// target still does (a list of links need not be checked one by one every frame).
    static uint64_t releases() { return releases_; }

  private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 0;
    };
    // A variable, not a function's static: every handle read is a few inlined instructions
    // (traffic cars read their route's every frame). Constant-initialised, so it is there before
    // any object and goes after all of them.
    static inline std::vector<Slot> slots_;
    static inline uint64_t releases_ = 0;
};

/// A link used after its target was destroyed.
class MissingReference : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

[[noreturn]] void throwMissingReference(const char* kind);

template <class T>
class Ref {
  public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? handleOf(target) : HandleId{}) {}
    /// A handle to a derived component converts to one to its base.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        // Here rather than on the class: a header may hold a Ref to a class it only declares.
        static_assert(std::is_same_v<T, Object> || std::is_base_of_v<Component, T>,
                      "a Ref points at an Object or a Component");
        void* p = HandleTable::lookup(id_);
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, Object>)
            return static_cast<Object*>(p);
        else
            return static_cast<T*>(static_cast<Component*>(p));
    }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.get(); }

  private:
    template <class U>
    static HandleId handleOf(U* target) {
        return target->handleId();
    }
    T* checked() const {
        T* p = get();
        if (!p) throwMissingReference(std::is_same_v<T, Object> ? "an object" : "a component");
        return p;
    }
    HandleId id_;
};

}  // namespace pf
