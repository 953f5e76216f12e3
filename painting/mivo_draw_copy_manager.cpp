/*
 * Replaces canvas pixels with the target's, a whole row span per memcpy in a pass or four bytes
 * for a single pixel; repeating it changes nothing further.
 */
#include "painting/mivo_draw_copy_manager.h"

#include <cstring>


void MivoDrawCopyManager::drawCopyData() {
    if (!beginPaintPass()) return;
    paintFootprints([](const DrawRect&, uint8_t* canvas, const uint8_t* target, int, int x0, int x1) {
        std::memcpy(canvas, target, size_t(x1 - x0 + 1) * 4);
    });
}

void MivoDrawCopyManager::drawCopyImage(int x, int y) {
    const int64_t offset = pixelOffset(x, y);
    if (offset < 0) return;
    std::memcpy(initImage->pixels.data() + offset, drawImage->pixels.data() + offset, 4);
    markWrittenAt(offset);
}
