#include "platform/ui/UiModule.h"

#include "platform/core/Reflection.h"
#include "platform/scene/SceneManager.h"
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
    UiModule(SceneHost& host, const std::filesystem::path& assetsDir) : host_(host) {
        Resources::setAssetsDir(assetsDir);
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
        if (Scene* s = host_.currentScene()) CanvasInput::dispatch(*s);
    }
    void guiBegin() override {
        Gui::beginPass();
        if (Scene* s = host_.currentScene()) Gui::drawScreenOverlay(*s);
    }
    void guiEnd() override { Gui::endPass(); }
    void dump(nlohmann::json& out) override { Gui::dump(out); }

  private:
    SceneHost& host_;
};

}  // namespace

std::unique_ptr<EngineModule> makeUiModule(SceneHost& host,
                                           const std::filesystem::path& assetsDir) {
    return std::make_unique<UiModule>(host, assetsDir);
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
