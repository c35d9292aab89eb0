#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RendererInternal.h"

// The renderer's shadow pass: the sun's depth map, the square of the world it covers in front of
// the camera (cropped to the casters in it), and the pass that draws the casters into it when
// something changed.

namespace pf {

using namespace renderer_internal;

bool Renderer::makeShadowMap(std::string& error) {
    // A depth texture compared in the shader (GLES 3 has both).
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
        error = "the shadow map's framebuffer is incomplete";
        return false;
    }
    return true;
}

void Renderer::resizeShadowMap(int size) {
    if (size == shadowSize_) return;
    shadowSize_ = size;
    shadowMapValid_ = false;
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
}

Mat4 Renderer::sunSquare(const Camera& cam, const Light& sun) {
    // Half the screen's larger side, as a power of two: 1024 at 1280 x 720.
    int size = 512;
    while (size < std::max(width_, height_) / 2 && size < 2048) size *= 2;
    resizeShadowMap(size);
    const float radius = std::max(sun.shadowDistance, 1.0f) * 0.5f;
    Vec3 centre = cam.object().position() + cam.object().forward() * radius;
    const Vec3 d = sun.direction();
    const Vec3 up = std::abs(d.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Mat4 lightView = glm::lookAtLH(centre - d * radius * 3.0f, centre, up);
    // Snap the centre to whole shadow-map texels so that shadows do not crawl as the camera moves.
    const float texel = 2 * radius / static_cast<float>(shadowSize_);
    Vec4 c = lightView * Vec4(centre, 1);
    const Vec2 snap{std::floor(c.x / texel) * texel - c.x, std::floor(c.y / texel) * texel - c.y};
    lightView = glm::translate(Mat4(1), Vec3(snap, 0)) * lightView;
    const Mat4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, radius * 6.0f);
    return lightProj * lightView;
}

Mat4 Renderer::cropToCasters(const Mat4& lightViewProj) const {
    // The map covers only the casters in the square (most of it is empty ground in a level), so a
    // map sized to the screen keeps the texels as fine.
    const Vec4 b = casterBox_;
    const float x0 = std::max(b.x, -1.0f), y0 = std::max(b.y, -1.0f);
    const float x1 = std::min(b.z, 1.0f), y1 = std::min(b.w, 1.0f);
    if (x1 <= x0 || y1 <= y0) return lightViewProj;
    // Half sizes in steps of 1/16 of the square, so that the map does not change scale (and
    // shadows shimmer) as the casters move a little.
    const float half = std::min(1.0f, std::ceil(std::max(x1 - x0, y1 - y0) * 0.5f * 16) / 16);
    const float texel = 2 * half / static_cast<float>(shadowSize_);
    const float cx = std::round((x0 + x1) * 0.5f / texel) * texel;
    const float cy = std::round((y0 + y1) * 0.5f / texel) * texel;
    const Mat4 crop = glm::scale(Mat4(1), Vec3(1 / half, 1 / half, 1)) *
                      glm::translate(Mat4(1), Vec3(-cx, -cy, 0));
    return crop * lightViewProj;
}

void Renderer::updateShadowMap(const Mat4& lightViewProj) {
    // Nothing that casts moved, and the sun's square did not either (a parked truck, a menu's
    // scene): last frame's map is still right.
    const bool same = shadowMapValid_ && lightViewProj == drawnLightViewProj_ &&
                      casters_ == drawnCasters_ && casterPlaces_ == drawnCasterPlaces_;
    if (!same) {
        drawShadows(lightViewProj);
        drawnLightViewProj_ = lightViewProj;
        drawnCasters_.swap(casters_);
        drawnCasterPlaces_.swap(casterPlaces_);
        shadowMapValid_ = true;
    }
    stats_.shadowMapReused = same;
}

void Renderer::drawShadows(const Mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depth_.use();
    glUniformMatrix4fv(depth_.uniform("uLightViewProj"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProj));
    for (const Group& g : shadowGroups_) submitInstances(g, gpuMesh(g.mesh));
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Back to where the view is drawn: the scaled 3D view's own target when it has one (binding
    // the window's here left that target black under a shadowed scene).
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.framebuffer());
    glViewport(0, 0, width_, height_);
}

}  // namespace pf
