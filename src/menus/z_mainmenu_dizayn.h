#pragma once
// Lays out one sprite of a level-select page every frame from the screen size: level buttons,
// their star strips, the page buttons and the advertisement tile. It reacts to nothing.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

/// The role of one grid sprite (stored as a 32-bit integer, in this order).
enum class level : int32_t {
    l1,
    l2,
    l3,
    l4,
    l5,
    l6,
    l7,
    l8,
    l9,
    l10,
    l11,
    l12,
    l13,
    l14,
    l15,
    l16,
    l17,
    l18,
    l19,
    l20,
    l21,
    l22,
    l23,
    lsonraki,
    y1,
    y2,
    y3,
    y4,
    y5,
    y6,
    y7,
    y8,
    y9,
    y10,
    y11,
    y12,
    y13,
    y14,
    y15,
    y16,
    y17,
    y18,
    y19,
    y20,
    y21,
    y22,
    y23,
    lgeri,
    lreklam,
};

template <>
struct pf::EnumNames<level> {
    static constexpr const char* names[] = {
        "l1",  "l2",  "l3",  "l4",       "l5",  "l6",  "l7",  "l8",    "l9",     "l10",
        "l11", "l12", "l13", "l14",      "l15", "l16", "l17", "l18",   "l19",    "l20",
        "l21", "l22", "l23", "lsonraki", "y1",  "y2",  "y3",  "y4",    "y5",     "y6",
        "y7",  "y8",  "y9",  "y10",      "y11", "y12", "y13", "y14",   "y15",    "y16",
        "y17", "y18", "y19", "y20",      "y21", "y22", "y23", "lgeri", "lreklam"};
    static_assert(std::size(names) == static_cast<std::size_t>(level::lreklam) + 1,
                  "one name for each value of level");
};

class z_mainmenu_dizayn : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<z_mainmenu_dizayn>& t);
    level tipoBoton = level::l1;

    void update() override;
};
