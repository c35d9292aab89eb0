#include "platform/net/PictureDecoder.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

// A private build of stb_image: PNG and JPEG only (the other formats' decoders are where hostile
// files hang or crash a reader, and a server has no business sending them), every function local
// to this file so that it never meets the full build the asset pictures are read with. Its memory
// comes zeroed: this version leaves a JPEG's Huffman tables as malloc returned them, so a scan
// that names a table the file never defined read garbage as a table and crashed.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 16384
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(p, size) std::realloc(p, size)
#define STBI_FREE(p) std::free(p)
#include <stb_image.h>

namespace pf {

namespace {

// The most a byte of deflate data can expand to (a run of 258-byte matches).
constexpr unsigned long long kDeflateMaxRatio = 1032;

unsigned byteAt(std::string_view b, size_t i) {
    return static_cast<unsigned char>(b[i]);
}

bool isPng(std::string_view b) {
    return b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

/// stb's reason for its last failure on this thread, or a plain one: some of its failures set
/// none, and a reason left over from earlier must not be shown for this one (its PNG test, run on
/// every file before its JPEG test, leaves "bad png sig" behind a JPEG's failure).
std::string failureReason(bool png) {
    const char* r = stbi_failure_reason();
    std::string why = r ? r : "";
    if (!png && why == "bad png sig") why.clear();
    const bool printable =
        std::all_of(why.begin(), why.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
    return !why.empty() && printable ? why : "its data is damaged";
}

std::string fourCc(std::string_view b, size_t i) {
    std::string s(b.substr(i, 4));
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '?';
    return s;
}

/// Walks a PNG's chunks as the decoder will: "" when every chunk is whole up to the end chunk and
/// none is a critical one other than the standard four, otherwise why not. (The decoder reports
/// an unknown chunk, and the zeros it reads past the end of a file cut short, through one static
/// buffer shared by every thread, naming bytes of the file; so it never gets to. Apple's CgBI
/// files, which no browser shows either, are refused with the unknown.)
std::string pngChunks(std::string_view b) {
    for (size_t at = 8;;) {
        if (at + 8 > b.size()) return "the picture is cut short (its end chunk is missing)";
        const std::string_view type = b.substr(at + 4, 4);
        if (type == "IEND") return "";
        const bool critical = (byteAt(b, at + 4) & 0x20) == 0;
        if (critical && type != "IHDR" && type != "PLTE" && type != "IDAT")
            return "the picture has a PNG chunk the game does not read (" + fourCc(b, at + 4) + ")";
        const unsigned long long length = (static_cast<unsigned long long>(byteAt(b, at)) << 24) |
                                          (byteAt(b, at + 1) << 16) | (byteAt(b, at + 2) << 8) |
                                          byteAt(b, at + 3);
        if (length > b.size() - at - 8 || b.size() - at - 8 - length < 4)
            return "the picture is cut short (in its " + fourCc(b, at + 4) + " chunk)";
        at += 12 + length;
    }
}

/// The smallest file that can hold the claimed picture: a PNG's rows (a filter byte each, then the
/// pixels at the header's bit depth) through deflate at its best; a JPEG's 8x8 blocks of the
/// first component at one bit each, the least any scan spends on a block.
bool bytesCanHold(std::string_view b, long long w, long long h) {
    const unsigned long long have = b.size();
    if (isPng(b)) {
        // The chunks are whole and IHDR is the first: its depth at 24, its colour type at 25.
        const unsigned depth = byteAt(b, 24), type = byteAt(b, 25);
        const unsigned channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
        const unsigned long long row =
            1 + (static_cast<unsigned long long>(w) * channels * depth + 7) / 8;
        return static_cast<unsigned long long>(h) * row <= have * kDeflateMaxRatio;
    }
    const unsigned long long blocks =
        static_cast<unsigned long long>((w + 7) / 8) * static_cast<unsigned long long>((h + 7) / 8);
    return blocks <= have * 8;
}

/// Whether the Huffman tables of the DHT segment whose length field is at `at` each hold at most
/// 256 codes: this version of the decoder writes a larger table's codes past the table's end.
/// Read as the decoder reads them, table after table while the segment's length lasts (bytes past
/// the end of the file as zeros).
bool huffmanTablesFit(std::string_view b, size_t at) {
    auto byteOr0 = [&](size_t k) { return k < b.size() ? byteAt(b, k) : 0u; };
    long long left = static_cast<long long>((byteOr0(at) << 8) | byteOr0(at + 1)) - 2;
    for (size_t table = at + 2; left > 0;) {
        unsigned codes = 0;
        for (size_t k = 1; k <= 16; ++k) codes += byteOr0(table + k);
        if (codes > 256) return false;
        table += 17 + codes;
        left -= 17 + codes;
    }
    return true;
}

/// Walks a JPEG's markers as the decoder will (segments by their lengths, scan data up to the next
/// marker): "" when it may be decoded, otherwise why not.
std::string jpegSegments(std::string_view b) {
    int scans = 0;
    size_t i = 2;  // after the start-of-image marker
    while (i + 1 < b.size()) {
        if (byteAt(b, i) != 0xFF) {
            ++i;  // scan data
            continue;
        }
        const unsigned m = byteAt(b, i + 1);
        if (m == 0xFF) {
            ++i;  // fill byte
            continue;
        }
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;  // a stuffed 0xFF in scan data, or a marker without a length
            continue;
        }
        if (m == 0xD9) break;  // end of image
        if (m == 0xC4 && !huffmanTablesFit(b, i + 2))
            return "the picture has a Huffman table of more than 256 codes";
        if (m == 0xDA && ++scans > PictureDecoder::kMaxScans)
            return "the picture has more than " + std::to_string(PictureDecoder::kMaxScans) +
                   " scans";
        if (i + 3 >= b.size()) break;
        i += 2 + ((byteAt(b, i + 2) << 8) | byteAt(b, i + 3));
    }
    return "";
}

}  // namespace

std::string PictureDecoder::check(std::string_view bytes, int& width, int& height) {
    width = height = 0;
    // The file's structure is walked before the decoder reads even its header: reading the header
    // already builds a JPEG's Huffman tables and a PNG's chunks up to its first data.
    const bool png = isPng(bytes);
    const bool jpeg = bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8;
    if ((!png && !jpeg) || bytes.size() > static_cast<size_t>(INT_MAX))
        return "the reply is not a picture the game reads (PNG or JPEG)";
    if (std::string why = png ? pngChunks(bytes) : jpegSegments(bytes); !why.empty()) return why;
    int n = 0;
    stbi__g_failure_reason = nullptr;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                               static_cast<int>(bytes.size()), &width, &height, &n))
        return "the picture's header cannot be read (" + failureReason(png) + ")";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxPixels)
        return "the picture is " + size + " pixels, more than the 4096x4096 accepted";
    if (!bytesCanHold(bytes, width, height))
        return "the picture claims " + size + " pixels, more than its " +
               std::to_string(bytes.size()) + " bytes can hold (cut short or damaged)";
    return "";
}

DecodedPicture PictureDecoder::decode(std::string_view bytes) {
    DecodedPicture d;
    d.error = check(bytes, d.width, d.height);
    if (!d.error.empty()) return d;
    int w = 0, h = 0, n = 0;
    stbi__g_failure_reason = nullptr;
    stbi_uc* px = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!px || w != d.width || h != d.height) {
        d.error =
            "the picture cannot be decoded (" +
            (px ? std::string("its size differs from its header") : failureReason(isPng(bytes))) +
            ")";
        stbi_image_free(px);
        d.width = d.height = 0;
        return d;
    }
    d.pixels.assign(px, px + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(px);
    return d;
}

}  // namespace pf
