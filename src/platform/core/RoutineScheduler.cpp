#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace pf {

// Waits compare game time with a small tolerance so that a 1 s wait at 60 frames a second ends in
// frame 60, not 61, whatever the rounding of the summed frame times.
static constexpr double kTimeEpsilon = 1e-6;

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.wakeTime = Time::time() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.wakeFrame = Time::frameCount() + 1;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : steps_)
        if (s.handle) s.handle.destroy();
}

void RoutineScheduler::adopt(Component* owner, Routine routine) {
    if (routine.done()) return;  // finished in its first step; the frame is freed with `routine`
    steps_.push_back({owner, routine.release()});
}

void RoutineScheduler::repeat(Component* owner, const std::string& name, float delay,
                              float interval, std::function<void()> fn) {
    repeats_.push_back({owner, name, Time::time() + delay, interval, std::move(fn)});
}

void RoutineScheduler::cancel(const Component* owner, const std::string& name) {
    for (auto& r : repeats_)
        if (r.owner == owner && r.name == name) r.cancelled = true;
}

void RoutineScheduler::cancelAll(const Component* owner) {
    for (auto& r : repeats_)
        if (r.owner == owner) r.cancelled = true;
}

bool RoutineScheduler::isRepeating(const Component* owner, const std::string& name) const {
    for (auto& r : repeats_)
        if (r.owner == owner && r.name == name && !r.cancelled) return true;
    return false;
}

void RoutineScheduler::forget(const Component* owner) {
    cancelAll(owner);
    for (auto& s : steps_) {
        if (s.owner == owner && s.handle) {
            s.handle.destroy();
            s.handle = {};
        }
    }
}

size_t RoutineScheduler::activeRoutines() const {
    size_t n = 0;
    for (auto& s : steps_) n += s.handle ? 1 : 0;
    for (auto& r : repeats_) n += r.cancelled ? 0 : 1;
    return n;
}

void RoutineScheduler::run(double now, long long frame) {
    using Wait = Routine::promise_type::Wait;
    // Routines started during this pass wait for the next one: only the ones present now run.
    const size_t nSteps = steps_.size();
    for (size_t i = 0; i < nSteps; ++i) {
        Routine::Handle h = steps_[i].handle;
        if (!h) continue;
        auto& p = h.promise();
        const bool due = (p.wait == Wait::Seconds && now + kTimeEpsilon >= p.wakeTime) ||
                         (p.wait == Wait::Frame && frame >= p.wakeFrame) || p.wait == Wait::None;
        if (!due) continue;
        p.wait = Wait::None;
        Component* owner = steps_[i].owner;
        h.resume();
        // The step may have destroyed its own owner, and with it this routine.
        if (steps_[i].handle && steps_[i].handle.done()) {
            if (std::exception_ptr error = steps_[i].handle.promise().error; error && owner) {
                try {
                    std::rethrow_exception(error);
                } catch (const MissingReference& e) {
                    reportMissingReference(*owner, e.what());
                } catch (...) {
                }
            }
            steps_[i].handle.destroy();
            steps_[i].handle = {};
        }
    }
    std::erase_if(steps_, [](const Step& s) { return !s.handle; });

    const size_t nRepeats = repeats_.size();
    for (size_t i = 0; i < nRepeats; ++i) {
        // Invoking may add repeats and reallocate the vector: index, don't hold references.
        while (!repeats_[i].cancelled && now + kTimeEpsilon >= repeats_[i].next) {
            if (repeats_[i].interval > 0) {
                repeats_[i].next += repeats_[i].interval;
            } else {
                repeats_[i].cancelled = true;
            }
            auto fn = repeats_[i].fn;  // the call may cancel (and so release) this entry
            if (Component* owner = repeats_[i].owner)
                callHook(*owner, fn);
            else
                fn();
        }
    }
    std::erase_if(repeats_, [](const Repeat& r) { return r.cancelled; });
}

}  // namespace pf
