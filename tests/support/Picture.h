#pragma once
// A screenshot read back as RGBA pixels, for the golden-picture tests.
//
//   testsupport::Picture got, want;
//   ASSERT_TRUE(got.load(file));
//   EXPECT_LT(got.diff(want), 4.0);

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

#include <stb/stb_image.h>

namespace testsupport {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;

    bool load(const std::filesystem::path& f) {
        int n = 0;
        uint8_t* p = stbi_load(f.string().c_str(), &w, &h, &n, 4);
        if (!p) return false;
        px.assign(p, p + static_cast<size_t>(w) * h * 4);
        stbi_image_free(p);
        return true;
    }

    /// Mean absolute difference per colour channel over a rectangle (pixels, top-left origin).
    /// Pictures of different sizes differ without bound.
    double diff(const Picture& o, int x0, int y0, int x1, int y1) const {
        if (o.w != w || o.h != h || o.px.size() != px.size())
            return std::numeric_limits<double>::infinity();
        double sum = 0;
        long n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c, ++n) {
                    const size_t i = (static_cast<size_t>(y) * w + x) * 4 + c;
                    sum += std::abs(int(px[i]) - int(o.px[i]));
                }
        return n ? sum / n : 0;
    }
    /// The same over the whole picture.
    double diff(const Picture& o) const { return diff(o, 0, 0, w, h); }

    /// Pixels of a rectangle in which some colour channel differs by more than `levels`.
    long pixelsDiffering(const Picture& o, int x0, int y0, int x1, int y1, int levels) const {
        if (o.w != w || o.h != h || o.px.size() != px.size())
            return static_cast<long>(x1 - x0) * (y1 - y0);
        long n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 4;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(px[i + c]) - int(o.px[i + c])) > levels) {
                        ++n;
                        break;
                    }
            }
        return n;
    }

    /// Share of pixels that differ clearly from the top-left pixel: a blank screen has none.
    double varied() const {
        long n = 0;
        for (size_t i = 0; i < px.size(); i += 4)
            if (std::abs(int(px[i]) - int(px[0])) + std::abs(int(px[i + 1]) - int(px[1])) +
                    std::abs(int(px[i + 2]) - int(px[2])) >
                30)
                ++n;
        return px.empty() ? 0 : static_cast<double>(n) / (static_cast<double>(px.size()) / 4);
    }
};

}  // namespace testsupport
