#pragma once
// Frame time, game time, real time and the time scale.
//
// Game time advances by the frame's duration times the time scale; physics runs in fixed steps of
// kFixedStep seconds of game time. At time scale 0 there are no physics steps, and routine waits and
// repeating routines stand still. Real time since start is kept apart and never scaled.

namespace pf {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Duration of this frame in game time (scaled), seconds. Inside a physics step: kFixedStep.
    static float deltaTime() { return inFixedStep_ ? kFixedStep : delta_; }
    /// Duration of this frame in real time, seconds.
    static float unscaledDeltaTime() { return unscaledDelta_; }
    /// Game time since the process started, seconds.
    static double time() { return time_; }
    /// Real time since the process started, seconds.
    static double realtimeSinceStartup() { return realtime_; }
    static float timeScale() { return scale_; }
    static void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    /// Number of the current frame, counted from 0 (-1 before the first frame).
    static long long frameCount() { return frame_; }
    static float fixedDeltaTime() { return kFixedStep; }

    // --- Driven by the frame loop -----------------------------------------------------------
    /// Starts a frame of `realSeconds`; returns the game time it adds.
    static float beginFrame(float realSeconds);
    static void setInFixedStep(bool on) { inFixedStep_ = on; }
    /// Back to the state of a fresh process (tests).
    static void reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline float scale_ = 1;
    static inline long long frame_ = -1;
    static inline bool inFixedStep_ = false;
};

}  // namespace pf
