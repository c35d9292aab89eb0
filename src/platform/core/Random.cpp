#include "platform/core/Random.h"

#include <random>

namespace pf {

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e(1);
    return e;
}
}  // namespace

void Random::seed(uint64_t s) { engine().seed(s); }

float Random::value() {
    // 24 random bits give every representable step of a float in [0, 1].
    return static_cast<float>(engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return min + static_cast<int>(engine()() % span);
}

}  // namespace pf
