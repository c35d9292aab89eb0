#pragma once
// Where the 3D view is drawn when it gets fewer pixels than the screen (a render scale): a colour
// and depth framebuffer of its own, stretched over the screen before the GUI and the screen's
// pictures are drawn on top at full resolution. Filling pixels is what a phone's GPU and
// software WebGL spend their frame on; the controls and texts stay sharp.

#include <cstdint>
#include <memory>

namespace pf {

class GlProgram;

class SceneTarget {
  public:
    SceneTarget();
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    /// `scale` (0.25 to 1): each side of the 3D picture as a part of the screen's. 0: the whole
    /// screen, but at most `maxPixels` pixels (each side shrunk alike).
    void setScale(float scale, int maxPixels);
    /// The 3D picture's size for a screen of `width` x `height` pixels.
    void sizeFor(int width, int height, int& sceneWidth, int& sceneHeight) const;
    /// Binds the framebuffer at that size, made or resized as needed; false (nothing bound) when
    /// the GL cannot make one, and the view is then drawn on the screen itself.
    bool bind(int sceneWidth, int sceneHeight);
    /// Stretches the picture over the screen's framebuffer, which is bound afterwards (one
    /// triangle sampling it: a third faster than a blit in software WebGL).
    void resolve(int screenWidth, int screenHeight);
    bool bound() const { return bound_; }
    /// The framebuffer the 3D view draws into now: this target's while bound, else the window's.
    uint32_t framebuffer() const { return bound_ ? fbo_ : 0; }

  private:
    void release();

    float scale_ = 1;
    int maxPixels_ = 0;
    uint32_t fbo_ = 0, colour_ = 0, depth_ = 0;  // colour: a texture, depth: a renderbuffer
    std::unique_ptr<GlProgram> stretch_;         // draws the picture over the screen
    uint32_t emptyVao_ = 0;
    int width_ = 0, height_ = 0;
    bool bound_ = false;
};

}  // namespace pf
