#pragma once
// Scene-wide look: sky colours, ambient light and distance fog. Registered as "Environment";
// one per scene (the first enabled one counts). RenderSettings reads it, with these defaults when
// the scene has none.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class Environment : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<Environment>& t);
    Color skyColor{0.36f, 0.58f, 0.86f, 1};      // overhead
    Color horizonColor{0.75f, 0.85f, 0.95f, 1};  // at the horizon and below
    Color ambientColor{0.45f, 0.47f, 0.52f, 1};  // light from everywhere
    bool fog = true;
    Color fogColor{0.75f, 0.85f, 0.95f, 1};
    float fogStart = 60;  // metres: no fog nearer
    float fogEnd = 400;   // metres: only fog farther

    ~Environment() override;
    void onEnable() override;
    void onDisable() override;
};

/// The values the renderer uses this frame.
struct RenderSettings {
    Color skyColor, horizonColor, ambientColor, fogColor;
    bool fog = false;
    float fogStart = 0, fogEnd = 0;
    /// From the scene's Environment, or the defaults; `hasEnvironment` false when there is none.
    static RenderSettings current(bool* hasEnvironment = nullptr);
};

}  // namespace pf
