#include "platform/app/Engine.h"

// The engine layer's modules, in the order the frame loop calls them. Each subsystem's install
// function lives in its own folder (physics/PhysicsModule.cpp, ...).

namespace pf {

void installUiModule(Engine& engine);
void installPhysicsModule(Engine& engine);
void installRenderModule(Engine& engine);
void installAudioModule(Engine& engine);
void installAdsModule(Engine& engine);
void installNetModule(Engine& engine);
void installAnimModule(Engine& engine);
void installStoreModule(Engine& engine);
void installMenuFocusModule(Engine& engine);

void installModules(Engine& engine) {
    installPhysicsModule(engine);
    // Before the ui module: its placeholders are drawn inside the GUI pass that the ui module
    // closes.
    installAdsModule(engine);
    installMenuFocusModule(engine);
    installUiModule(engine);
    installRenderModule(engine);
    installAudioModule(engine);
    installNetModule(engine);
    installAnimModule(engine);
    installStoreModule(engine);
}

}  // namespace pf
