#pragma once
// Textured, tinted quads in screen pixels (origin bottom-left, y up), drawn in the order given and
// merged into one draw call while the texture stays the same. Used for screen sprites, screen
// labels and the GUI's stand-in drawing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlProgram.h"

namespace pf {

class Batch2D {
  public:
    Batch2D() = default;
    ~Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;

    bool init(std::string& error);
    /// Starts drawing on a screen of this size; every draw call made adds one to `*drawCalls`.
    void begin(int width, int height, int* drawCalls);
    /// Corners in order bottom-left, bottom-right, top-right, top-left, with their uv.
    void quad(uint32_t texture, const Vec2 p[4], const Vec2 uv[4], Color color);
    /// An axis-aligned rectangle; uv0 at its bottom-left corner, uv1 at its top-right.
    void rect(uint32_t texture, const Rect& r, Vec2 uv0, Vec2 uv1, Color color);
    /// Draws what is queued.
    void flush();

  private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    GlProgram program_;
    uint32_t vao_ = 0, vbo_ = 0;
    int projLoc_ = -1;
    uint32_t texture_ = 0;
    int* drawCalls_ = nullptr;
    size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace pf
