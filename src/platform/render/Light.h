#pragma once
// The sun: one directional light shining along its object's +z. Registered as "Light". With
// several, the first enabled one lights the scene.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class Light : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<Light>& t);
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.6f;  // 0 no darkening .. 1 black shadows
    float shadowDistance = 60;    // metres from the camera that shadows cover

    /// The light that lights the scene, or nullptr.
    static Light* main();
    /// Direction the light travels (world, unit).
    Vec3 direction() const;

    ~Light() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pf
