#pragma once
// The one source of random numbers; seeded by --seed so that runs repeat.

#include <cstdint>

namespace pf {

class Random {
public:
    static void seed(uint64_t s);
    /// Uniform float in [min, max].
    static float range(float min, float max);
    /// Uniform int in [min, max) (max exclusive; returns min when max <= min).
    static int range(int min, int max);
    /// Uniform float in [0, 1].
    static float value();
};

}  // namespace pf
