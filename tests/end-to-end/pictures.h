// Comparing the pictures the program's "shot" command writes: how different two screens look
// around a point, so a test can tell that something appeared, moved or went away.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "engine/media/image.h"

namespace e2e {

/// Mean difference per colour channel of two same-sized pictures over a square of half side
/// `half` around a window point (x, y with y up, as scripts give points).
inline double meanDifference(const eng::Image& a, const eng::Image& b, double x, double yUp, int half) {
    double sum = 0;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const int px = int(x) + dx, py = a.height - 1 - (int(yUp) + dy);
            const uint8_t* p = a.at(px, py);
            const uint8_t* q = b.at(px, py);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
            n += 3;
        }
    }
    return sum / n;
}

}  // namespace e2e
