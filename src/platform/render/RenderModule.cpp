#include "platform/app/Engine.h"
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
#include "platform/ui/TextAnchor.h"

// The render subsystem's hooks into the frame loop and its components. The drawing itself is done
// by the window back end's renderer; headless runs keep the same components and draw nothing.

namespace pf {

namespace {
class RenderModule : public EngineModule {
  public:
    void render(Scene& scene) override {
        if (Renderer* r = Renderer::current()) r->drawScene(scene);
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
    Renderer::Stats last_;
    bool drawn_ = false;
};
}  // namespace

void installRenderModule(Engine& engine) {
    engine.addModule(std::make_unique<RenderModule>());
}

void registerRenderComponents(TypeRegistry& r) {
    addVehicleMeshes();  // the vehicles' generated meshes, found by name like the primitives
    r.add<MeshRenderer>("MeshRenderer")
        .field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::materialField)
        .field("materials", &MeshRenderer::materialsField)
        .field("castShadows", &MeshRenderer::castShadows)
        .field("receiveShadows", &MeshRenderer::receiveShadows);
    using PE = ParticleEmitter;
    r.add<PE>("ParticleEmitter")
        .field("emit", &PE::emit)
        .field("budget", &PE::budget)
        .field("rate", &PE::rate)
        .field("lifetime", &PE::lifetime)
        .field("speed", &PE::speed)
        .field("spread", &PE::spread)
        .field("gravity", &PE::gravity)
        .field("drag", &PE::drag)
        .field("startSize", &PE::startSize)
        .field("endSize", &PE::endSize)
        .field("startColor", &PE::startColor)
        .field("endColor", &PE::endColor)
        .field("additive", &PE::additive);
    r.add<MeshFilter>("MeshFilter").field("mesh", &MeshFilter::meshName);
    r.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth);
    r.add<WorldText>("WorldText")
        .field("text", &WorldText::text)
        .field("fontSize", &WorldText::fontSize)
        .field("characterSize", &WorldText::characterSize)
        .field("color", &WorldText::color)
        .field("anchor", &WorldText::anchor);
    r.add<FollowCamera>("FollowCamera")
        .field("target", &FollowCamera::target)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("heightDamping", &FollowCamera::heightDamping)
        .field("rotationDamping", &FollowCamera::rotationDamping);
    r.add<Light>("Light")
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("shadows", &Light::shadows)
        .field("shadowStrength", &Light::shadowStrength)
        .field("shadowDistance", &Light::shadowDistance);
    r.add<Environment>("Environment")
        .field("skyColor", &Environment::skyColor)
        .field("horizonColor", &Environment::horizonColor)
        .field("ambientColor", &Environment::ambientColor)
        .field("fog", &Environment::fog)
        .field("fogColor", &Environment::fogColor)
        .field("fogStart", &Environment::fogStart)
        .field("fogEnd", &Environment::fogEnd);
}

}  // namespace pf
