#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/net/Url.h"

// The net subsystem's hooks into the frame loop: URL opening goes to the system's handler only when
// there is a window; handler processes that have ended are collected once a frame.

namespace pf {

namespace {
class NetModule : public EngineModule {
  public:
    void endFrame() override { Url::reapChildren(); }
};
}  // namespace

void installNetModule(Engine& engine) {
    Url::setMode(engine.options().headless ? Url::Mode::Record : Url::Mode::Launch);
    engine.addModule(std::make_unique<NetModule>());
}
void registerNetComponents(TypeRegistry& r) {
    (void)r;
}

}  // namespace pf
