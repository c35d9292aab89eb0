#pragma once
// A sound source on an object. Registered as "AudioSource".
//
// play() starts `clip` from the beginning (looping when `loop`); playOneShot() plays another clip
// once on top of whatever this source plays, without stopping it; stop() ends both. spatialBlend
// 0 plays flat at `volume` (no panning, no falloff), 1 places the sound at the object's position
// heard from the listener, with values between mixing the two. Volume is 0..1, pitch a speed
// factor (1 normal, 2 an octave up). With no sound device, or headless, everything behaves the
// same and nothing is heard; isPlaying() follows the clip's length then.
//
// The dump lists every start under "audio": {frame, object, clip, kind ("play" or "oneShot"),
// loop, volume, pitch}.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace pf {

class AudioSource : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<AudioSource>& t);
    std::shared_ptr<AudioClip> clip;
    bool loop = false, playOnAwake = false;
    float volume = 1, pitch = 1, spatialBlend = 0;  // 0 flat .. 1 positional
    float minDistance = 1;    // metres: full volume nearer than this (positional)
    float maxDistance = 500;  // metres: no further falloff beyond this

    void play();
    void stop();
    bool isPlaying() const;
    void playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);

    /// Seconds into the main clip (0 when stopped).
    float time() const { return playing_ ? position_ : 0; }

    AudioSource();
    ~AudioSource() override;
    void onEnable() override;   // plays when playOnAwake
    void onDisable() override;  // stops
    void onDestroy() override;

    // --- Driven by the audio module once per frame -----------------------------------------------
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        float position = 0;   // seconds of clip played
        uint32_t source = 0;  // device source (0: none)
    };
    /// Advances play positions by `dt` real seconds and pushes volume, pitch and position to the
    /// device.
    void advance(float dt);
    /// Every source that exists (any scene, enabled or not).
    static const std::vector<AudioSource*>& all();
    uint32_t deviceSource() const { return source_; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }

  private:
    void record(const char* kind, const std::shared_ptr<AudioClip>& c, float vol) const;
    struct DeviceState;
    void pushState(uint32_t src, float volumeScale, bool looping) const;
    bool playing_ = false;
    float position_ = 0;
    uint32_t source_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace pf
