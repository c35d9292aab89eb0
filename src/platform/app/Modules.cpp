#include "platform/ads/AdsModule.h"
#include "platform/anim/AnimModule.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioModule.h"
#include "platform/net/NetModule.h"
#include "platform/render/RenderModule.h"
#include "platform/store/StoreModule.h"
#include "platform/ui/UiModule.h"

// The engine layer's modules, in the order the frame loop calls them. Each subsystem makes its own
// (ui/UiModule.cpp, ...); physics needs none.

namespace pf {

void installModules(Engine& engine) {
    const EngineOptions& o = engine.options();
    // Before the ui module: its placeholders are drawn inside the GUI pass that the ui module
    // closes.
    engine.addModule(makeAdsModule(o.headless));
    engine.addModule(makeMenuFocusModule(engine));
    engine.addModule(makeUiModule(engine, o.assetsDir));
    engine.addModule(makeRenderModule(engine));
    engine.addModule(makeAudioModule(engine.settings(), o.headless));
    engine.addModule(makeNetModule(o.headless));
    engine.addModule(makeAnimModule());
    engine.addModule(makeStoreModule(engine.settings()));
}

}  // namespace pf
