#pragma once
// Where a text sits in its rectangle (screen labels, GUI styles, canvas texts).

#include "platform/core/Reflection.h"

namespace pf {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
    static_assert(std::size(names) == static_cast<std::size_t>(TextAnchor::LowerRight) + 1,
                  "one name for each value of TextAnchor");
};

/// How the lines of a text of several lines line up with each other.
enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
    static constexpr const char* names[] = {"Left", "Center", "Right"};
    static_assert(std::size(names) == static_cast<std::size_t>(TextAlignment::Right) + 1,
                  "one name for each value of TextAlignment");
};

inline float alignmentX(TextAlignment a) {
    return static_cast<float>(static_cast<int>(a)) * 0.5f;
}

/// 0, 0.5 or 1: the anchor's horizontal place (left, centre, right).
inline float anchorX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// 0, 0.5 or 1: the anchor's vertical place from the top (upper, middle, lower).
inline float anchorYFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace pf
