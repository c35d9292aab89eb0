#pragma once
// Whether a level is being played, paused or over, as the driving aids need to know it: they show
// only while the level runs, keep to the task card and their own card while the pause overlay is
// up, and are gone once the results panel shows.

#include "level/k_LevelManager.h"
#include "level/z_cameraakontrol.h"
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "truck/t_kontrol.h"
#include "truck/t_kontrolmobile.h"

namespace pf {
class Scene;
}

namespace aids {

class LevelWatch {
  public:
    void find(pf::Scene& scene);
    bool paused() const;
    /// Won, lost, or decided by a zone: the results panel is (or is about to be) up.
    bool ended() const;
    k_LevelManager* manager() const { return manager_.get(); }
    /// Where the steering wheels are drawn now (GUI coordinates): HUD elements to keep clear of.
    std::vector<pf::Rect> wheels() const;
    z_cameraakontrol* overlay() const { return overlay_.get(); }

  private:
    pf::Ref<k_LevelManager> manager_;
    pf::Ref<z_cameraakontrol> overlay_;
    std::vector<pf::Ref<t_kontrolmobile>> touchWheels_;
    std::vector<pf::Ref<t_kontrol>> mouseWheels_;
};

}  // namespace aids
