#pragma once
// Where positional sounds are heard from. Registered as "AudioListener"; put it on the camera
// object. With several, the one on the active camera's object wins, else the first enabled one.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class AudioListener : public Component {
  public:
    static AudioListener* main();
    /// Where sounds are heard from this frame; false (origin, no turn) when there is no listener.
    static bool pose(Vec3& position, Quat& rotation);
    ~AudioListener() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pf
