#pragma once
// Step routines as C++ coroutines.
//
//   pf::Routine Blink() {
//       label->enabled = false;
//       co_await pf::waitSeconds(0.5f);   // game time; stands still while the time scale is 0
//       label->enabled = true;
//       co_await pf::nextFrame();
//   }
//   ...
//   startRoutine(Blink());
//
// The first step runs at once, inside the call of the routine function. Later steps run in the
// routine pass of the frame loop (see docs/frame-order.md). A routine ends with its steps, when the
// component that started it is destroyed, or when its scene unloads.

#include <coroutine>
#include <exception>
#include <utility>

namespace pf {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame };
        Wait wait = Wait::None;
        double wakeTime = 0;     // game time, for Wait::Seconds
        long long wakeFrame = 0; // frame number, for Wait::Frame
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

/// Awaitable: resume once `seconds` of game time have passed.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Awaitable: resume in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float s) { return {s}; }
inline NextFrame nextFrame() { return {}; }

}  // namespace pf
