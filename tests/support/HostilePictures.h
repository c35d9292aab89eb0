#pragma once
// Picture files for the download tests: small valid PNG and JPEG files made here, and the hostile
// files a promotion server sent that crashed or hung the game, built byte by byte so that a reader
// sees what each one claims.

#include <cstdint>
#include <string>

#include <stb/stb_image_write.h>

namespace testsupport {

namespace detail {
inline void appendBytes(void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                           static_cast<size_t>(size));
}
inline std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
/// `w` x `h` pixels of `channels` channels: a gradient with a pattern, so both formats have
/// something to compress.
inline std::string pattern(int w, int h, int channels) {
    std::string px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                px += static_cast<char>((x * 255 / w + y * 37 * (c + 1) + (x ^ y) * 11) & 255);
    return px;
}
}  // namespace detail

inline std::string pngFile(int w, int h, int channels = 4) {
    std::string out, px = detail::pattern(w, h, channels);
    stbi_write_png_to_func(detail::appendBytes, &out, w, h, channels, px.data(), w * channels);
    return out;
}

inline std::string jpegFile(int w, int h, int channels = 3, int quality = 80) {
    std::string out, px = detail::pattern(w, h, channels);
    stbi_write_jpg_to_func(detail::appendBytes, &out, w, h, channels, px.data(), quality);
    return out;
}

/// Valid files of formats the game does not download (a full stb_image reads them).
inline std::string bmpFile(int w, int h) {
    std::string out, px = detail::pattern(w, h, 3);
    stbi_write_bmp_to_func(detail::appendBytes, &out, w, h, 3, px.data());
    return out;
}
inline std::string tgaFile(int w, int h) {
    std::string out, px = detail::pattern(w, h, 4);
    stbi_write_tga_to_func(detail::appendBytes, &out, w, h, 4, px.data());
    return out;
}

/// A valid PNG with its compressed data's two-byte header zeroed: the decoder refuses it with a
/// reason of its own.
inline std::string pngOfABadCompressionHeader() {
    std::string png = pngFile(16, 16);
    const size_t data = png.find("IDAT") + 4;
    png[data] = png[data + 1] = '\0';
    return png;
}

/// A valid JPEG whose scan names Huffman tables (number 3) the file never defines: the decoder
/// took whatever its memory held there for the tables.
inline std::string jpegNamingAnUndefinedTable() {
    std::string j = jpegFile(16, 16);
    // The scan header: marker, length, component count, then the first component's id and its
    // table numbers.
    j[j.find("\xFF\xDA") + 6] = '\x33';
    return j;
}

/// A 1x1 PNG whose deflate data is one block of the undefined type 3: the decoder gives up without
/// a reason (60 bytes; the reason's absence crashed the game).
inline std::string pngOfAnUndefinedDeflateBlock() {
    using detail::bigEndian;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += bigEndian(13) + "IHDR" + bigEndian(1) + bigEndian(1) + std::string("\x08\x06\0\0\0", 5) +
           bigEndian(0);
    png += bigEndian(3) + "IDAT" + std::string("\x78\x9c\x07", 3) + bigEndian(0);
    png += bigEndian(0) + "IEND" + bigEndian(0);
    return png;
}

/// 1,210 bytes of a Radiance HDR picture claiming 4096 x 4096, cut short after its first
/// scanline's header: a full stb_image loops on it for good.
inline std::string truncatedRadiance() {
    std::string hdr = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 4096 +X 4096\n";
    hdr += std::string("\x02\x02\x10\x00", 4);
    hdr.resize(1210, '\0');
    return hdr;
}

/// A progressive grey JPEG of `side` x `side` pixels whose data is nothing but `scans` scan
/// headers: each scan is decoded over the whole picture from no data at all (10 bytes a scan;
/// 20,000 of them at 4096 x 4096 keep a decoder busy for about ten seconds).
inline std::string jpegOfEmptyScans(int side, int scans) {
    auto b = [](std::initializer_list<int> v) {
        std::string s;
        for (int c : v) s += static_cast<char>(c);
        return s;
    };
    std::string j = b({0xFF, 0xD8});
    j += b({0xFF, 0xDB, 0, 67, 0}) + std::string(64, '\x01');  // quantisation table of ones
    j += b({0xFF, 0xC2, 0, 11, 8, side >> 8, side & 255, side >> 8, side & 255, 1, 1, 0x11, 0});
    // One AC code of one bit: a run of up to 32,767 empty blocks.
    j += b({0xFF, 0xC4, 0, 20, 0x10, 1}) + std::string(15, '\0') + b({0xE0});
    for (int i = 0; i < scans; ++i) j += b({0xFF, 0xDA, 0, 8, 1, 1, 0, 1, 63, 0});
    return j + b({0xFF, 0xD9});
}

/// A baseline JPEG cut short after its first scan's header, its frame header then made to claim
/// `side` x `side`: decoded from zeros, a few hundred bytes would become a picture of that size.
inline std::string jpegCutShort(int side) {
    std::string full = jpegFile(64, 64);
    // Keep everything up to the first scan's header, then end the file.
    const size_t sos = full.find("\xFF\xDA");
    std::string j = full.substr(0, sos + 2 + 12) + std::string("\xFF\xD9", 2);
    // The frame header (after its marker and length, the precision): height, then width.
    const size_t sof = j.find("\xFF\xC0");
    j[sof + 5] = static_cast<char>(side >> 8);
    j[sof + 6] = static_cast<char>(side & 255);
    j[sof + 7] = static_cast<char>(side >> 8);
    j[sof + 8] = static_cast<char>(side & 255);
    return j;
}

}  // namespace testsupport
