/*
 * Lets the 3D view be drawn into an off-screen picture of its own size, then stretched over the
 * window's framebuffer. setScale stores the wish, sizeFor turns it into a size in pixels, bind
 * directs drawing into buffers of the size it is given, and resolve copies the result to the
 * window. The GL objects are made on the first bind rather than in the constructor, so from then
 * on the context must still be current when the object is destroyed.
 */
#include "platform/render/SceneTarget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/GlProgram.h"

namespace pf {

namespace {

// One triangle over the whole screen, its corners from the vertex number (no buffers).
const char* kStretchVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
// Alpha is written as 1, so whatever blending left in the picture's alpha never reaches the
// window.
const char* kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
)";

}  // namespace

SceneTarget::SceneTarget() = default;

SceneTarget::~SceneTarget() {
    release();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Zeroing the names makes a second call harmless, and the zero size makes the next bind build the
// buffers again.
void SceneTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

// A scale of 0 or less ends as 0, which hands the choice to maxPixels; a limit of 0 means no
// limit.
void SceneTarget::setScale(float scale, int maxPixels) {
    scale_ = std::clamp(scale, 0.0f, 1.0f);
    maxPixels_ = std::max(maxPixels, 0);
}

// The limit counts area, hence the square root: 2560 x 1440 with maxPixels 921600 is four times
// too many, so s is 0.5 and the view 1280 x 720.
void SceneTarget::sizeFor(int width, int height, int& sceneWidth, int& sceneHeight) const {
    double s = scale_;
    if (s <= 0) {
        const double pixels = static_cast<double>(width) * static_cast<double>(height);
        s = maxPixels_ > 0 && pixels > maxPixels_ ? std::sqrt(maxPixels_ / pixels) : 1.0;
    }
    sceneWidth = std::max(1, static_cast<int>(std::lround(width * s)));
    sceneHeight = std::max(1, static_cast<int>(std::lround(height * s)));
}

bool SceneTarget::bind(int w, int h) {
    if (!stretch_) {
        stretch_ = std::make_unique<GlProgram>();
        std::string error;
        if (!stretch_->build("stretch", kStretchVertex, kStretchFragment, error)) {
            Log::info("renderer: " + error + "; the 3D view is drawn at the screen's size");
            scale_ = 1;  // and not tried again
            maxPixels_ = 0;
            return false;
        }
        stretch_->use();
        glUniform1i(stretch_->uniform("uPicture"), 0);
        // A core context draws nothing without a vertex array bound, even when the shader reads no
        // attributes.
        glGenVertexArrays(1, &emptyVao_);
    }
    if (w != width_ || h != height_) {
        release();
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Log::info("renderer: no framebuffer for the 3D view at " + std::to_string(w) + "x" +
                      std::to_string(h) + "; it is drawn at the screen's size");
            release();
            // From here sizeFor gives the full screen size, until setScale is called again.
            scale_ = 1;
            maxPixels_ = 0;
            return false;
        }
        width_ = w;
        height_ = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    bound_ = true;
    return true;
}

void SceneTarget::resolve(int screenWidth, int screenHeight) {
    // Without a bind since the last resolve there is no picture to copy, and the GL state stays
    // untouched.
    if (!bound_) return;
    bound_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    // These tests and blending could clip or mix the copy; they stay off afterwards, so later
    // passes set what they need.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stretch_->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace pf
