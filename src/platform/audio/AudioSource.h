#pragma once
// TEMPORARY stand-in with the audio layer's declared interface (AudioSource.h of branch `render`
// replaces this file). Silent; it remembers the clips it was asked to play.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace pf {

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false, playOnAwake = false;
    float volume = 1, pitch = 1, spatialBlend = 0;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void playOneShot(const std::shared_ptr<AudioClip>& c, float = 1) { played.push_back(c); }
    std::vector<std::shared_ptr<AudioClip>> played;

  private:
    bool playing_ = false;
};

}  // namespace pf
