#pragma once
// Advances the animation clips of one scene once per frame (see Animation.h).

#include <vector>

#include "platform/scene/Scene.h"

namespace pf {

class Animation;

class AnimSystem : public SceneSystem {
  public:
    void add(Animation* a);
    void remove(Animation* a);
    void afterFrame() override;
    void componentRemoved(Component& c) override;
    /// The scene's system, made on first use when the animation module did not add one.
    static AnimSystem& of(Scene& scene);

  private:
    std::vector<Animation*> animations_;
};

}  // namespace pf
