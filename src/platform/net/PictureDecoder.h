#pragma once
// Reading a downloaded picture. Its bytes come from whoever answers the address, so only the two
// formats the game downloads are read (PNG and JPEG), and the file is checked before anything is
// decoded. Its structure first, walked as the decoder will walk it: a PNG's chunks whole up to
// its end and none of an unknown critical kind; a JPEG's Huffman tables of at most 256 codes and
// at most kMaxScans scans (each scan is decoded over the whole picture, so a small file of
// thousands of empty scans would keep a decoder busy for minutes). Then the size its header
// claims: within kMaxPixels, and within what the file's bytes can hold (a file cut short is
// refused, not decoded from zeros). Every refusal and every failed decode comes with a reason a
// log line can show.
//
// The decoder is a build of stb_image of its own, with nothing but PNG and JPEG in it, its memory
// zeroed and its error text kept per thread; the game's own pictures under assets/ are read
// elsewhere.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // RGBA, rows from the top
    std::string error;            // empty on success
};

class PictureDecoder {
  public:
    static constexpr long long kMaxPixels = 4096LL * 4096LL;
    static constexpr int kMaxScans = 32;

    /// Reads the header only (cheap enough for the frame): "" when the bytes may be decoded,
    /// otherwise why not. `width` and `height` get the claimed size when the header has one.
    static std::string check(std::string_view bytes, int& width, int& height);
    /// Checks and decodes; safe on any thread, and on several at once.
    static DecodedPicture decode(std::string_view bytes);
};

}  // namespace pf
