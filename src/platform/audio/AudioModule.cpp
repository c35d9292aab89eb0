#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"

// The audio subsystem's hooks into the frame loop and its components. Windowed runs open the
// sound device; headless runs (and machines without one) stay silent with the same behaviour.

namespace pf {

namespace {
// The desktop mute switch's own settings key (1 muted, 0 or absent sound on).
constexpr const char* kMuteKey = "desktopMute";

class AudioModule : public EngineModule {
  public:
    AudioModule(SettingsStore& settings, bool headless) : settings_(settings) {
        AudioDevice::setMuted(!Input::isPhone() && settings.getInt(kMuteKey, 0) == 1);
        if (!headless) AudioDevice::open();
    }
    void beginFrame() override {
        // M toggles all sound on a desktop, except while it is being typed into a text field.
        if (!Input::actionDown(Action::Mute) || !Gui::focusedControlName().empty()) return;
        AudioDevice::setMuted(!AudioDevice::muted());
        settings_.setInt(kMuteKey, AudioDevice::muted() ? 1 : 0);
    }
    void dump(nlohmann::json& out) override { out["muted"] = AudioDevice::muted(); }
    ~AudioModule() override {
        AudioClip::clearCache();
        AudioDevice::close();
    }
    void endFrame() override {
        // Real time: sounds go on playing while the game is paused at time scale 0.
        const float dt = Time::unscaledDeltaTime();
        for (AudioSource* s : AudioSource::all()) s->advance(dt);
    }

  private:
    SettingsStore& settings_;
};
}  // namespace

std::unique_ptr<EngineModule> makeAudioModule(SettingsStore& settings, bool headless) {
    return std::make_unique<AudioModule>(settings, headless);
}

void registerAudioComponents(TypeRegistry& r) {
    r.add<AudioSource>("AudioSource");
    r.add<AudioListener>("AudioListener");
}

}  // namespace pf
