/*
 * Fades canvas pixels towards the target with a weight computed for each pixel from its distance
 * to the footprint's centre. Overlapping footprints of one pass compound, in the order of
 * drawRects.
 */
#include "painting/mivo_draw_cover_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>


namespace {

inline void coverPixel(uint8_t* canvas, const uint8_t* target, float weight) {
    for (int channel = 0; channel < 4; ++channel) {
        // The cast drops the fraction: canvas 10, target 13 and weight 0.5 give 11.5, stored as
        // 11.
        canvas[channel] = uint8_t(int((1.0f - weight) * canvas[channel] + weight * target[channel]));
    }
}

}  // namespace

float MivoDrawCoverManager::coverWeight(const DrawRect& rect, int x, int y) const {
    const int64_t dx = int64_t(x) - rect.centerX;
    const int64_t dy = int64_t(y) - rect.centerY;
    int64_t distance;
    if (dx == 0) {
        distance = std::llabs(dy);
    } else if (dy == 0) {
        distance = std::llabs(dx);
    } else {
        // The distance is cut to whole pixels: offsets 1 and 1 give 1, so at radius 10 the weight
        // is 0.9.
        distance = int64_t(std::sqrt(double(dx * dx + dy * dy)));
    }
    // Footprints of a stroke never reach beyond the radius; hand-made ones get no weight there.
    const float weight = float(radius - distance) / float(radius);
    return std::clamp(weight, 0.0f, 1.0f);
}

void MivoDrawCoverManager::drawCoverData() {
    // beginPaintPass comes first so that the last pass's record is cleared even when the radius
    // stops this one.
    if (!beginPaintPass() || radius <= 0) return;
    paintFootprints([this](const DrawRect& rect, uint8_t* canvas, const uint8_t* target, int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x, canvas += 4, target += 4) coverPixel(canvas, target, coverWeight(rect, x, y));
    });
}

void MivoDrawCoverManager::drawCoverImage(const DrawRect& rect, int x, int y) {
    const int64_t offset = pixelOffset(x, y);
    if (offset < 0 || radius <= 0) return;
    coverPixel(initImage->pixels.data() + offset, drawImage->pixels.data() + offset, coverWeight(rect, x, y));
    markWrittenAt(offset);
}
