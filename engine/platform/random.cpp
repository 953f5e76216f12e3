#include "engine/platform/random.h"

namespace eng {

void Random::setSeed(uint64_t seed) { state_ = seed; }

int Random::next() {
    // splitmix64: tiny, well distributed and identical on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(z >> 33);
}

}  // namespace eng
