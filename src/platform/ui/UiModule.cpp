#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TapButton.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

// The ui subsystem's hooks into the frame loop and its components.

namespace pf {

namespace {

class UiModule : public EngineModule {
  public:
    explicit UiModule(Engine& engine) : engine_(engine) {
        Resources::setAssetsDir(engine.options().assetsDir);
        Gui::resetState();
        CanvasInput::reset();
    }
    ~UiModule() override { CanvasInput::reset(); }
    // Pointers held over a scene change act on nothing in the new scene.
    void sceneCreated(Scene&) override {
        Gui::sceneChanged();
        CanvasInput::reset();
        Modal::reset();
    }
    // Canvas pointer events reach their handlers before the frame's updates.
    void beginFrame() override {
        if (Scene* s = engine_.scene()) CanvasInput::dispatch(*s);
    }
    void guiBegin() override {
        Gui::beginPass();
        if (Scene* s = engine_.scene()) Gui::drawScreenOverlay(*s);
    }
    void guiEnd() override { Gui::endPass(); }
    void dump(nlohmann::json& out) override { Gui::dump(out); }

  private:
    Engine& engine_;
};

}  // namespace

void installUiModule(Engine& engine) {
    engine.addModule(std::make_unique<UiModule>(engine));
}

void registerUiComponents(TypeRegistry& r) {
    r.add<ScreenSprite>("ScreenSprite");
    r.add<ScreenLabel>("ScreenLabel");
    r.add<Canvas>("Canvas");
    r.add<UIElement>("UIElement");
    r.add<UIText>("UIText");
    r.add<UIImage>("UIImage");
    r.add<PointerEvents>("PointerEvents");
    r.add<TapButton>("TapButton");
}

}  // namespace pf
