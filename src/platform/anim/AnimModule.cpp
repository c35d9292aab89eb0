#include "platform/anim/AnimModule.h"
#include "platform/anim/AnimSystem.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

// The animation subsystem's hook into the frame loop (each scene gets its animation system) and
// its component.

namespace pf {

namespace {
class AnimModule : public EngineModule {
  public:
    void sceneCreated(Scene& scene) override { AnimSystem::of(scene); }
};
}  // namespace

std::unique_ptr<EngineModule> makeAnimModule() {
    return std::make_unique<AnimModule>();
}
void registerAnimComponents(TypeRegistry& r) {
    registerAnimationTypes(r);
    r.add<Animator>("Animator");
}

}  // namespace pf
