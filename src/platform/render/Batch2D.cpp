/*
 * Queues textured, tinted quads as triangles in CPU memory and sends them to OpenGL in as few
 * draws as their order allows. init must succeed before anything is drawn; then begin empties the
 * queue and sets the screen size, quad and rect append, and flush uploads and draws. A change of
 * texture flushes by itself, but the last batch waits for the caller's flush, and a new begin
 * discards whatever is still queued.
 */
#include "platform/render/Batch2D.h"

#include <algorithm>

#include "platform/render/Gl.h"

#include "platform/render/GlProgram.h"

namespace pf {

namespace {
// Pixels map linearly to clip space: on an 800 by 600 screen, (400, 300) becomes (0, 0) and (800,
// 600) becomes (1, 1).
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
}  // namespace

Batch2D::~Batch2D() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Batch2D::init(std::string& error) {
    if (!program_.build("2D", kVertex, GlProgram::kTintedTextureFragment, error)) return false;
    projLoc_ = program_.uniform("uScreen");
    // glUniform writes to the program in use, so use must come before the sampler is set to unit
    // 0, the unit flush binds.
    program_.use();
    glUniform1i(program_.uniform("uTex"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    // The offsets 0, 8 and 16 follow Vertex: two floats of position, two of uv, four of colour.
    // Reordering its fields means changing these too.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
    glBindVertexArray(0);
    return true;
}

void Batch2D::begin(int width, int height, int* drawCalls) {
    drawCalls_ = drawCalls;
    vertices_.clear();
    texture_ = 0;
    program_.use();
    glUniform2f(projLoc_, static_cast<float>(width), static_cast<float>(height));
}

void Batch2D::quad(uint32_t texture, const Vec2 p[4], const Vec2 uv[4], Color c) {
    // Queued vertices belong to the old texture_, so they must be drawn before it is replaced.
    if (texture != texture_ && !vertices_.empty()) flush();
    texture_ = texture;
    // Two triangles share the diagonal from corner 0 to corner 2, which gives six vertices per
    // quad and needs no index buffer.
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) vertices_.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
}

void Batch2D::rect(uint32_t texture, const Rect& r, Vec2 uv0, Vec2 uv1, Color color) {
    const Vec2 p[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const Vec2 uv[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    quad(texture, p, uv, color);
}

void Batch2D::flush() {
    if (vertices_.empty()) return;
    program_.use();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // A fresh store for each batch: no wait for earlier draws still reading the old one.
    capacity_ = std::max(capacity_, bytes);
    // The store keeps the largest size seen so far, and just the first `bytes` of it are filled
    // and drawn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    if (drawCalls_) ++*drawCalls_;
    vertices_.clear();
}

}  // namespace pf
