/*
 * Walks strings one code point at a time, with next() as the only decoder: stepping back,
 * measuring, cutting and cleaning all build on its idea of a unit. An invalid byte is reported as
 * U+FFFD and skipped alone, so loops move forward on any input and stop at the string's end.
 * Indexes are byte offsets, while lengths and limits count UTF-16 units.
 */
#include "platform/core/Utf8.h"

#include <cstdio>

namespace pf::utf8 {

namespace {
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

size_t next(const std::string& s, size_t i, char32_t* cp) {
    const size_t n = s.size();
    if (i >= n) return n;
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = 1;
    char32_t v = c;
    // C0 and C1 are left out because they could only start overlong two-byte forms; they fall
    // through to the invalid case.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        v = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        v = c & 0x07;
    } else if (c >= 0x80) {
        len = 0;  // stray continuation or invalid lead byte
    }
    if (len > 1) {
        // A sequence cut off by the end of the string is invalid, and this check keeps the loop
        // below from reading past the end.
        if (i + len > n) {
            len = 0;
        } else {
            for (size_t k = 1; k < len; ++k) {
                const auto cc = static_cast<unsigned char>(s[i + k]);
                if (!continuation(cc)) {
                    len = 0;
                    break;
                }
                v = (v << 6) | (cc & 0x3F);
            }
            // Overlong forms and surrogates are not characters.
            if (len == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) len = 0;
            // Four bytes can also spell values that fit in three, or values above the last code
            // point, 0x10FFFF.
            if (len == 4 && (v < 0x10000 || v > 0x10FFFF)) len = 0;
        }
    }
    // Only one byte is skipped, so a valid character right after a broken lead byte is still
    // found.
    if (len == 0) {
        if (cp) *cp = 0xFFFD;
        return i + 1;
    }
    if (cp) *cp = v;
    return i + len;
}

size_t prev(const std::string& s, size_t i) {
    if (i == 0) return 0;
    if (i > s.size()) i = s.size();
    // Step back over up to three continuation bytes, then check that they decode as one unit.
    size_t start = i - 1;
    for (int k = 0; k < 3 && start > 0 && continuation(static_cast<unsigned char>(s[start])); ++k)
        --start;
    // For "a" followed by a stray 0x80 and i = 2, start reaches 0, but next() returns 1, not 2, so
    // the stray byte counts as its own unit at 1.
    return next(s, start) == i ? start : i - 1;
}

size_t utf16Length(const std::string& s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        i = next(s, i, &cp);
        units += cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::string truncateUtf16(const std::string& s, size_t limit) {
    size_t units = 0, i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const size_t j = next(s, i, &cp);
        const size_t u = cp >= 0x10000 ? 2 : 1;
        // A surrogate pair is never split: with limit 2, "a" plus U+1F69A would need 3 units, so
        // only "a" is kept.
        if (units + u > limit) break;
        units += u;
        i = j;
    }
    return s.substr(0, i);
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string valid(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const size_t j = next(s, i, &cp);
        // A bad byte grows to the three bytes of U+FFFD, so the result can be longer than the
        // reserved size. A genuine U+FFFD in the input comes out unchanged.
        if (cp == 0xFFFD)
            append(out, cp);
        else
            out.append(s, i, j - i);
        i = j;
    }
    return out;
}

std::string printable(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    char buf[8];
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const size_t j = next(s, i, &cp);
        if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || cp == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(cp));
            out += buf;
        } else if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(cp));
            out += buf;
        } else if (cp == 0xFFFD) {
            append(out, cp);
        } else {
            out.append(s, i, j - i);
        }
        i = j;
    }
    return out;
}

}  // namespace pf::utf8
