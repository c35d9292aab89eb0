#pragma once
// The role of a HUD sprite: picks its layout and, for the first three, what a touch does.

#include "platform/core/Reflection.h"

enum class Boton {
    menu,       // results panel: back to the level menu
    repetir,    // results panel: retry the level
    siguiente,  // results panel: next level
    kutu,       // results panel: background box
    yildiz,     // results panel: star picture
    gaz,        // accelerator pedal
    fren,       // brake pedal
    vites,      // gear lever
    timer,      // countdown sprite
    pause,      // pause button
    cameraa,    // camera-switch button
    cancel,     // results panel element, placed only
    continu,    // results panel element, placed only
};

template <>
struct pf::EnumNames<Boton> {
    static constexpr const char* names[] = {"menu",    "repetir", "siguiente", "kutu",  "yildiz",
                                            "gaz",     "fren",    "vites",     "timer", "pause",
                                            "cameraa", "cancel",  "continu"};
    static_assert(std::size(names) == static_cast<std::size_t>(Boton::continu) + 1,
                  "one name for each value of Boton");
};
