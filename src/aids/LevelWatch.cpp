/*
 * Looks up the level's manager, pause overlay and steering wheels once in find(), then answers
 * from their live state whether the level is paused or over and where the wheels are.
 */
#include "aids/LevelWatch.h"

#include "level/k_LevelManager.h"
#include "level/z_cameraakontrol.h"
#include "platform/scene/Scene.h"

namespace aids {

void LevelWatch::find(pf::Scene& scene) {
    for (const auto& o : scene.objects()) {
        if (!manager_)
            if (auto* m = o->getComponent<k_LevelManager>()) manager_ = m;
        if (!overlay_)
            if (auto* p = o->getComponent<z_cameraakontrol>()) overlay_ = p;
        // These lists only grow, unlike the two references above, so a second find() would enter
        // the same wheels again.
        if (auto* w = o->getComponent<t_kontrolmobile>()) touchWheels_.push_back(w);
        if (auto* w = o->getComponent<t_kontrol>()) mouseWheels_.push_back(w);
    }
}

std::vector<pf::Rect> LevelWatch::wheels() const {
    std::vector<pf::Rect> out;
    for (const auto& w : touchWheels_)
        if (w && w->enabled() && w->object().active()) out.push_back(w->wheelPosition);
    for (const auto& w : mouseWheels_)
        if (w && w->enabled() && w->object().active()) out.push_back(w->wheelPosition);
    return out;
}

bool LevelWatch::paused() const {
    return overlay_ && overlay_->pausemi;
}

bool LevelWatch::ended() const {
    if (k_LevelManager::gameEnded) return true;
    // Without a manager or its panel, the static flag alone decides.
    return manager_ && manager_->GUIResults && manager_->GUIResults->active();
}

}  // namespace aids
