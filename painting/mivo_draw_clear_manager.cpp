#include "painting/mivo_draw_clear_manager.h"

#include "painting/clear_blend.h"

void MivoDrawClearManager::drawClearData() {
    if (!beginPaintPass()) return;
    // The clear brush fills a gap with one-pixel strips: merged into row spans they are painted
    // a row at a time, with the same bytes as strip by strip.
    paintFootprintsMergingColumns([](const DrawRect&, uint8_t* canvas, const uint8_t* target, int, int x0, int x1) {
        painting::clearBytes(canvas, target, size_t(x1 - x0 + 1) * 4);
    });
}

void MivoDrawClearManager::drawClearImage(int x, int y) {
    const int64_t offset = pixelOffset(x, y);
    if (offset < 0) return;
    painting::clearBytes(initImage->pixels.data() + offset, drawImage->pixels.data() + offset, 4);
    markWrittenAt(offset);
}
