#include "platform/net/NetModule.h"

#include "platform/net/Url.h"
#include "platform/net/WebFetch.h"

// The net subsystem's hooks into the frame loop: URL opening goes to the system's handler and web
// fetches to the network only when there is a window; downloads advance and complete at the start
// of every frame; handler processes that have ended are collected once a frame.

namespace pf {

namespace {
class NetModule : public EngineModule {
  public:
    void beginFrame() override { WebFetch::poll(); }
    void endFrame() override { Url::reapChildren(); }
};
}  // namespace

std::unique_ptr<EngineModule> makeNetModule(bool headless) {
    Url::setMode(headless ? Url::Mode::Record : Url::Mode::Launch);
    WebFetch::reset();
    WebFetch::setMode(headless ? WebFetch::Mode::Fixtures : WebFetch::Mode::Network);
    return std::make_unique<NetModule>();
}

}  // namespace pf
