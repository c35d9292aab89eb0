#pragma once
// Parking sensors: beeps from the back while the lever is in reverse and from the front while
// it is forward, faster as the nearest obstacle comes within 2 m, a steady tone under 0.3 m.
// Rays from the bumper (across its width, at three heights, and out of both corners) find the
// obstacles; the ground, the road and the truck's own trailer are none, and with the trailer
// hitched its back is the back that counts. The beeps go through the sound device, so M mutes
// them with the rest. Off with "aids.sensor".

#include <memory>
#include <optional>

#include "aids/DrivenVehicle.h"
#include "aids/LevelWatch.h"
#include "platform/core/Component.h"

namespace pf {
class AudioSource;
struct AudioClip;
}  // namespace pf

class ParkingSensor : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<ParkingSensor>& t);
    std::shared_ptr<pf::AudioClip> beep;  // one short beep
    std::shared_ptr<pf::AudioClip> tone;  // a steady tone that loops
    float range = 2;                      // metres: nearer than this it beeps
    float steadyBelow = 0.3f;             // metres: nearer than this the tone is steady
    float volume = 0.6f;

    /// Seconds between beeps for an obstacle `distance` metres away: nothing beyond `range`, 0
    /// (a steady tone) under `steadyBelow`, and between them from 0.1 s near to 0.8 s far.
    static std::optional<float> intervalFor(std::optional<float> distance, float range = 2,
                                            float steadyBelow = 0.3f);

    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    /// The nearest obstacle's distance last measured (metres), if one is within reach.
    std::optional<float> distance() const { return distance_; }

  private:
    std::optional<float> measure(const pf::Object& body, const aids::Outline& box, bool back) const;
    void silence();
    aids::Vehicle vehicle_;
    aids::LevelWatch level_;
    aids::Outline truckOutline_, trailerOutline_;
    pf::Ref<pf::AudioSource> source_;
    std::optional<float> distance_;
    double lastBeep_ = -1e9;
};
