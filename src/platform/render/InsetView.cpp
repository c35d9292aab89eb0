#include "platform/render/Renderer.h"
#include "platform/render/RendererInternal.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/scene/Scene.h"

// Inset views, such as the truck's rear-view mirror: a second camera drawn over the main view
// in a rectangle of the screen. Kept plain (no shadows, particles or world text) so that a
// mirror costs a fraction of the main view.

namespace pf {

void Renderer::drawInsets(Scene& scene) {
    bool any = false;
    for (const Camera* c : Camera::allCameras()) any = any || c->inset();
    if (!any || width_ <= 0 || height_ <= 0 || !readyForScenes()) return;
    bool hasEnv = false;
    RenderSettings::current(&hasEnv);
    for (const Camera* cam : Camera::allCameras()) {
        if (!cam->inset()) continue;
        const Rect v = cam->viewport;
        const int x = static_cast<int>(std::lround(v.x * static_cast<float>(width_)));
        const int y = static_cast<int>(std::lround(v.y * static_cast<float>(height_)));
        const int w = std::min(width_ - x, static_cast<int>(std::lround(v.width * width_)));
        const int h = std::min(height_ - y, static_cast<int>(std::lround(v.height * height_)));
        if (w <= 0 || h <= 0 || x < 0 || y < 0) continue;
        const Mat4 viewProj = cam->projectionMatrix(static_cast<float>(w) / static_cast<float>(h)) *
                              cam->viewMatrix();
        const Vec3 camPos = cam->object().position();
        collect(scene, viewProj, nullptr);
        uploadInstances();

        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        const Color b = cam->backgroundColor;
        glClearColor(b.r, b.g, b.b, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (GlProgram* p : {&lit_, &litUntextured_}) {
            p->use();
            glUniform1i(p->uniform("uShadowOn"), 0);
        }
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        drawGroups(false, viewProj, camPos);
        glDisable(GL_CULL_FACE);
        if (hasEnv) drawSky(viewProj, camPos);
        drawGroups(true, viewProj, camPos);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glViewport(0, 0, width_, height_);
    }
}

}  // namespace pf
