// The engine's integer random source. Seedable, so a scripted run replays exactly;
// game code draws next() and takes it modulo a small number.
#pragma once

#include <cstdint>

namespace eng {

class Random {
public:
    static constexpr int kMax = 0x7fffffff;

    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    /// Restarts the sequence from a seed.
    void setSeed(uint64_t seed);
    /// Next value in 0..kMax.
    int next();

private:
    uint64_t state_ = 0;
};

}  // namespace eng
