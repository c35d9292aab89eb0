/*
 * Makes GL textures from pictures in memory, either RGBA or one byte of coverage a texel. Both
 * public functions go through upload, which leaves the texture bound, and then set the minifying
 * filter on that binding. The RGBA path can also work out its smaller levels on the CPU, each from
 * the one before.
 */
#include "platform/render/GlTexture.h"

#include <algorithm>
#include <vector>

#include "platform/render/Gl.h"

namespace pf {

namespace {

// Level 0 of texture `t` (a new name when 0), with its wrap mode and linear magnification.
GLuint upload(GLuint t, GLint internalFormat, GLenum format, int w, int h, const uint8_t* px,
              GLint wrap) {
    if (!t) glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are packed without gaps. With GL's default alignment of 4, a coverage picture 5 texels
    // wide would be read as 8 bytes a row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return t;
}

}  // namespace

uint32_t makeCoverageTexture(int w, int h, const uint8_t* coverage, uint32_t existing) {
    const GLuint t = upload(existing, GL_R8, GL_RED, w, h, coverage, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return t;
}

uint32_t makeTexture(int w, int h, const uint8_t* rgba, bool mipmaps) {
    const GLuint t = upload(0, GL_RGBA8, GL_RGBA, w, h, rgba, GL_REPEAT);
    if (mipmaps) {
        // The smaller levels are averaged here rather than by glGenerateMipmap, which a software
        // GL runs as a draw per level (half a second for a level's pictures on llvmpipe).
        std::vector<uint8_t> from(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        std::vector<uint8_t> to;
        // Runs until both sides are 1, the full chain that the mipmap filter needs: 8x2 gives 4x1,
        // 2x1 and 1x1.
        for (int level = 1; w > 1 || h > 1; ++level) {
            const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
            to.assign(static_cast<size_t>(nw) * static_cast<size_t>(nh) * 4, 0);
            for (int y = 0; y < nh; ++y)
                for (int x = 0; x < nw; ++x) {
                    // The clamp matters once one side has shrunk to 1: with w = 1 both columns are
                    // column 0, so the average stays inside the picture.
                    const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                    const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
                    auto at = [&](int xx, int yy, int k) {
                        return static_cast<int>(
                            from[(static_cast<size_t>(yy) * static_cast<size_t>(w) +
                                  static_cast<size_t>(xx)) *
                                     4 +
                                 static_cast<size_t>(k)]);
                    };
                    // Adding 2 before dividing by 4 rounds to nearest: 10, 11, 11, 11 sum to 43
                    // and give 11, where plain division would give 10.
                    for (int k = 0; k < 4; ++k)
                        to[(static_cast<size_t>(y) * static_cast<size_t>(nw) +
                            static_cast<size_t>(x)) *
                               4 +
                           static_cast<size_t>(k)] =
                            static_cast<uint8_t>((at(x0, y0, k) + at(x1, y0, k) + at(x0, y1, k) +
                                                  at(x1, y1, k) + 2) /
                                                 4);
                }
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         to.data());
            // The level just made is the source of the next one; swapping lets both buffers be
            // used again.
            from.swap(to);
            w = nw;
            h = nh;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return t;
}

}  // namespace pf
