#pragma once
// Animation clips on an object: a clip moves and turns its object over time, in local space.
// Components play or stop a clip by name; the scene's animation system advances every playing
// clip once per frame, after the after-update pass and before the frame is drawn, by the frame's
// game time (so a paused game, time scale 0, holds every clip where it is).
//
// Scene data, e.g. on a barrier pole:
//   { "type": "Animation",
//     "clips": [ { "name": "BarrierUp",   "rotation": [[0, 0, 0, 0], [1.5, 0, 0, 80]] },
//                { "name": "BarrierDown", "rotation": [[0, 0, 0, 80], [1.5, 0, 0, 0]] } ] }
// A curve is a list of keys [time s, x, y, z]: "position" in metres, "rotation" as Euler degrees
// (local). A clip animates only the curves it has; "loop": true repeats it. Between keys the pose
// is interpolated linearly (rotations along the shorter arc); past the last key a clip that does
// not loop holds its last pose and stops playing.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pf {

struct AnimKey {
    float time = 0;  // seconds from the clip's start
    Vec3 value{0.0f};
};

struct AnimClip {
    std::string name;
    bool loop = false;
    std::vector<AnimKey> position;  // local position, metres
    std::vector<AnimKey> rotation;  // local Euler angles, degrees
    /// Time of the last key of either curve, seconds.
    float length() const;
};

template <>
struct FieldCodec<AnimClip> {
    static constexpr const char* kExpected =
        "a clip { \"name\": NAME, \"loop\": BOOL, \"position\": [[t, x, y, z], ...], "
        "\"rotation\": [[t, x, y, z], ...] }";
    static void read(AnimClip& v, const Json& j, RefResolver& r);
    static Json write(const AnimClip& v, const RefResolver& r);
};

class Animation : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<Animation>& t);
    std::vector<AnimClip> clips;
    /// Clip started by itself at start when playAutomatically is set.
    std::string clip;
    bool playAutomatically = false;

    /// Starts the named clip from its beginning, replacing whatever was playing. An unknown name
    /// logs one line and changes nothing; returns whether the clip exists.
    bool play(const std::string& name);
    /// Stops playing; the object stays in the pose it has.
    void stop();
    bool isPlaying() const { return playingClipOrNull() != nullptr; }
    bool isPlaying(const std::string& name) const;
    /// Name of the clip playing, or "".
    std::string playingClip() const;
    /// Seconds into the clip playing.
    float clipTime() const { return time_; }
    const AnimClip* findClip(const std::string& name) const;

    /// Advances the playing clip by `dt` seconds and poses the object (the animation system calls
    /// this once per frame).
    void advance(float dt);

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void addToDump(Json& objectEntry) const override;

  private:
    void apply(const AnimClip& c, float t);
    const AnimClip* playingClipOrNull() const {
        return playing_ < clips.size() ? &clips[playing_] : nullptr;
    }
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // The playing clip's place in `clips`, not its address: a script may add clips while one
    // plays, and the vector then moves them.
    size_t playing_ = kNone;
    float time_ = 0;
    bool fresh_ = false;  // started this frame: pose at time 0 before advancing
};

void registerAnimationTypes(TypeRegistry& r);

}  // namespace pf
