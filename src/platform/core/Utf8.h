#pragma once
// UTF-8 helpers for text the player types and the game measures. Text lengths in the game count
// 16-bit code units (a character outside the basic plane counts as two), whatever the strings'
// own encoding is. A byte that does not start a valid sequence counts as one character.

#include <cstddef>
#include <string>

namespace pf::utf8 {

/// Decodes the code point at `i` and returns the index after it (one byte on invalid input).
size_t next(const std::string& s, size_t i, char32_t* codePoint = nullptr);
/// The index where the code point ending before `i` starts.
size_t prev(const std::string& s, size_t i);
/// Length in 16-bit code units: "ğüşİ" is 4, U+1F69A is 2.
size_t utf16Length(const std::string& s);
/// The longest prefix of `s` that fits in `units` 16-bit code units.
std::string truncateUtf16(const std::string& s, size_t units);
/// Appends the UTF-8 encoding of a code point.
void append(std::string& out, char32_t codePoint);

/// `s` with every byte that does not start a valid sequence replaced by U+FFFD: text from outside
/// (a server's reply, a damaged settings value) becomes safe to write as JSON.
std::string valid(const std::string& s);
/// valid(s) with control characters escaped (\n, \r, \t, \xHH; C1 controls, U+2028 and U+2029
/// as \uHHHH), so a log entry stays one line and cannot pass for another entry.
std::string printable(const std::string& s);

}  // namespace pf::utf8
