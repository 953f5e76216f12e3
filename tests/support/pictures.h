// Comparing the pictures the program's "shot" command writes: how different two screens look
// over a region, so a test can tell that something appeared, moved or went away.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/media/image.h"

namespace tessaluna::testing {

/// Mean difference per colour channel of two same-sized pictures over the pixels from (x0, y0)
/// up to but not including (x1, y1), top-left origin, every `step`th pixel each way.
inline double regionDifference(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1, int step = 1) {
    double sum = 0;
    long n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); y += step) {
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); x += step) {
            const uint8_t* p = a.at(x, y);
            const uint8_t* q = b.at(x, y);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
            n += 3;
        }
    }
    return n ? sum / double(n) : 0;
}

/// The same over the whole picture, every fourth pixel.
inline double pictureDifference(const eng::Image& a, const eng::Image& b) {
    return regionDifference(a, b, 0, 0, a.width, a.height, 4);
}

/// The same over a square of half side `half` around a window point (x, y with y up, as
/// scripts give points).
inline double meanDifference(const eng::Image& a, const eng::Image& b, double x, double yUp, int half) {
    const int px = int(x), py = a.height - 1 - int(yUp);
    return regionDifference(a, b, px - half, py - half, px + half + 1, py + half + 1);
}

}  // namespace tessaluna::testing
