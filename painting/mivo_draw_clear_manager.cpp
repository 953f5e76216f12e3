#include "painting/mivo_draw_clear_manager.h"

#include <array>


namespace {

// Every (canvas, target) byte pair has one result, so the rule is a table built at compile
// time with the same double arithmetic as the rule itself.
constexpr std::array<uint8_t, 256 * 256> makeClearTable() {
    std::array<uint8_t, 256 * 256> table{};
    for (int canvas = 0; canvas < 256; ++canvas) {
        for (int target = 0; target < 256; ++target) {
            table[canvas * 256 + target] = uint8_t(int(0.6 * canvas + 0.4 * target));
        }
    }
    return table;
}

constexpr std::array<uint8_t, 256 * 256> kClearTable = makeClearTable();

inline void clearBytes(uint8_t* canvas, const uint8_t* target, size_t count) {
    for (size_t i = 0; i < count; ++i) canvas[i] = kClearTable[size_t(canvas[i]) << 8 | target[i]];
}

}  // namespace

void MivoDrawClearManager::drawClearData() {
    if (!beginPaintPass()) return;
    paintFootprints([](const DrawRect&, uint8_t* canvas, const uint8_t* target, int, int x0, int x1) {
        clearBytes(canvas, target, size_t(x1 - x0 + 1) * 4);
    });
}

void MivoDrawClearManager::drawClearImage(int x, int y) {
    const int64_t offset = pixelOffset(x, y);
    if (offset < 0) return;
    clearBytes(initImage->pixels.data() + offset, drawImage->pixels.data() + offset, 4);
    markWrittenAt(offset);
}
