#include "painting/mivo_draw_copy_manager.h"

#include <cstring>

#include "painting/footprint_spans.h"

void MivoDrawCopyManager::drawCopyData() {
    if (!beginPaintPass()) return;
    uint8_t* canvas = initImage->pixels.data();
    const uint8_t* target = drawImage->pixels.data();
    for (const DrawRect& rect : drawRects) {
        forEachFootprintSpan(rect, radius, initImage->width, initImage->height, [&](int y, int x0, int x1) {
            const size_t offset = spanOffset(y, x0);
            std::memcpy(canvas + offset, target + offset, size_t(x1 - x0 + 1) * 4);
            markWritten(y, x0, x1);
        });
    }
}

void MivoDrawCopyManager::drawCopyImage(int x, int y) {
    const int64_t offset = pixelOffset(x, y);
    if (offset < 0) return;
    std::memcpy(initImage->pixels.data() + offset, drawImage->pixels.data() + offset, 4);
    markWrittenAt(offset);
}
