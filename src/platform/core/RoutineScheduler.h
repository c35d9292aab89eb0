#pragma once
// Runs the step routines and named repeating routines of one scene, in the routine pass of the
// frame loop. Everything here lives and dies with its scene.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace pf {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    void adopt(Component* owner, Routine routine);
    void repeat(Component* owner, const std::string& name, float delay, float interval,
                std::function<void()> fn);
    void cancel(const Component* owner, const std::string& name);
    void cancelAll(const Component* owner);
    bool isRepeating(const Component* owner, const std::string& name) const;
    /// Ends every routine of the owner (it is being destroyed).
    void forget(const Component* owner);

    /// Resumes routines whose wait is over and invokes repeating routines that are due.
    void run(double gameTime, long long frame);
    size_t activeRoutines() const;

private:
    struct Step {
        Component* owner;
        Routine::Handle handle;
    };
    struct Repeat {
        Component* owner;
        std::string name;
        double next;
        float interval;  // 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Step> steps_;
    std::vector<Repeat> repeats_;
    bool running_ = false;
};

}  // namespace pf
