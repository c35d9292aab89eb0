#include "platform/render/RenderModule.h"

#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/WorldText.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/TextAnchor.h"

// The render subsystem's hooks into the frame loop and its components. The drawing itself is done
// by the window back end's renderer; headless runs keep the same components and draw nothing.

namespace pf {

namespace {
class RenderModule : public EngineModule {
  public:
    explicit RenderModule(SceneHost& host) : host_(host) {}
    // A scene just loaded (at the end of the frame that changed it): its meshes and pictures go
    // to the GL now, not in its first frame.
    void endFrame() override {
        Scene* s = host_.currentScene();
        if (s == prepared_) return;
        prepared_ = s;
        if (Renderer* r = Renderer::current(); r && s) r->prepare(*s);
    }
    void render(Scene& scene) override {
        if (Renderer* r = Renderer::current()) {
            r->drawScene(scene);
            r->drawInsets(scene);
        }
    }
    // Installed after the ui module, so its pass is closed when this runs: the GUI draws last.
    void guiEnd() override {
        if (Renderer* r = Renderer::current()) {
            r->drawGui();
            last_ = r->stats();
            drawn_ = true;
        }
    }
    // Windowed runs: what the last frame drew.
    void dump(nlohmann::json& out) override {
        if (drawn_)
            out["render"] = {{"drawCalls", last_.drawCalls},
                             {"meshesDrawn", last_.instances},
                             {"particleDrawCalls", last_.particleDrawCalls},
                             {"particlesDrawn", last_.particles}};
    }

  private:
    SceneHost& host_;
    Scene* prepared_ = nullptr;
    Renderer::Stats last_;
    bool drawn_ = false;
};
}  // namespace

std::unique_ptr<EngineModule> makeRenderModule(SceneHost& host) {
    return std::make_unique<RenderModule>(host);
}

void registerRenderComponents(TypeRegistry& r) {
    r.add<MeshRenderer>("MeshRenderer");
    r.add<ParticleEmitter>("ParticleEmitter");
    r.add<Camera>("Camera");
    r.add<WorldText>("WorldText");
    r.add<FollowCamera>("FollowCamera");
    r.add<Light>("Light");
    r.add<Environment>("Environment");
}

}  // namespace pf
