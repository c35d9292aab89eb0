#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

// The audio subsystem's hooks into the frame loop and its components. Windowed runs open the
// sound device; headless runs (and machines without one) stay silent with the same behaviour.

namespace pf {

namespace {
class AudioModule : public EngineModule {
  public:
    explicit AudioModule(bool headless) {
        if (!headless) AudioDevice::open();
    }
    ~AudioModule() override {
        AudioClip::clearCache();
        AudioDevice::close();
    }
    void endFrame() override {
        // Real time: sounds go on playing while the game is paused at time scale 0.
        const float dt = Time::unscaledDeltaTime();
        for (AudioSource* s : AudioSource::all()) s->advance(dt);
    }
};
}  // namespace

void installAudioModule(Engine& engine) {
    engine.addModule(std::make_unique<AudioModule>(engine.options().headless));
}

void registerAudioComponents(TypeRegistry& r) {
    r.add<AudioSource>("AudioSource");
    r.add<AudioListener>("AudioListener");
}

}  // namespace pf
