#pragma once
// An engine in this process on the fixture scenes of tests/fixtures/ui (assets included), with
// the engine modules installed, so tests feed input, run frames and read the GUI and the dump.

#include <functional>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiPass.h"
#include "support/GameEngine.h"

namespace uitest {

using testsupport::kDt;

/// Runs `fn` in every GUI pass; tests put their controls there.
class GuiProbe : public pf::Component {
  public:
    std::function<void()> fn;
    void drawGui() override {
        if (fn) fn();
    }
};

inline std::unique_ptr<pf::Engine> makeEngine(const std::string& scene,
                                              pf::Platform platform = pf::Platform::Desktop,
                                              int w = 1280, int h = 720, bool mouseAsTouch = true) {
    pf::EngineOptions o = testsupport::fixtureOptions("ui");
    o.assetsDir = std::string(TRUCKGAME_FIXTURES) + "/ui/assets";
    o.platform = platform;
    o.width = w;
    o.height = h;
    o.mouseAsTouch = mouseAsTouch;
    return testsupport::startEngine(o, scene);
}

/// Adds an object whose GuiProbe runs `fn` in each pass.
inline GuiProbe* addGui(pf::Engine& e, std::function<void()> fn) {
    auto* p = e.scene()->createObject("GuiProbe")->addComponent<GuiProbe>();
    p->fn = std::move(fn);
    return p;
}

/// Screen point (origin bottom-left) of a GUI point (origin top-left).
inline pf::Vec2 screenOf(pf::Vec2 gui) {
    return {gui.x, static_cast<float>(pf::Input::screenHeight()) - gui.y};
}

}  // namespace uitest
