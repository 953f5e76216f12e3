/*
 * Holds the stroke's state and the cached pictures, and guards and records painting passes.
 * beginPaintPass clears the record and checks that the two pictures fit together; the rules then
 * write spans, and markWritten widens the bounds that getWrittenRect turns into a picture
 * rectangle. Sprite-space rows count from the bottom and picture rows from the top, so sprite row
 * y is stored at picture row height - y. Runs of one-column strips can first be gathered into row
 * spans.
 */
#include "painting/mivo_draw_image_manager.h"

#include "engine/platform/log.h"

eng::Image* MivoDrawImageManager::getInitImage() { return initImage; }
void MivoDrawImageManager::setInitImage(eng::Image* image) { initImage = image; }
eng::Image* MivoDrawImageManager::getDrawImage() { return drawImage; }
void MivoDrawImageManager::setDrawImage(eng::Image* image) { drawImage = image; }
bool MivoDrawImageManager::getIsAuto() { return isAuto; }
void MivoDrawImageManager::setIsAuto(bool value) { isAuto = value; }
int32_t MivoDrawImageManager::getRadius() { return radius; }
void MivoDrawImageManager::setRadius(int32_t value) { radius = value; }
DRAWTYPE MivoDrawImageManager::getDrawType() { return drawType; }
void MivoDrawImageManager::setDrawType(DRAWTYPE type) { drawType = type; }

eng::Image* MivoDrawImageManager::getInitImageIcon(const std::string& file) {
    return findOrLoadIcon(initIcons, file).image.get();
}

eng::Image* MivoDrawImageManager::getDrawImageIcon(const std::string& file) {
    return findOrLoadIcon(drawIcons, file).image.get();
}

// A failed load is cached like any other, so the file is not tried again. The returned reference
// holds only until the next load into the same vector, which may move the entries; the picture
// itself lives on the heap and keeps its address.
DrawImageIcon& MivoDrawImageManager::findOrLoadIcon(std::vector<DrawImageIcon>& icons, const std::string& file) {
    for (DrawImageIcon& icon : icons) {
        if (icon.fileName == file) return icon;
    }
    // loadImage logs a file that cannot be read and yields an empty picture, which paints nothing.
    icons.emplace_back(file, std::make_unique<eng::Image>(eng::loadImage(file)));
    return icons.back();
}

// Span painting computes offsets from width and height alone, at four bytes per pixel, so a buffer
// of any other length must be refused before a pass.
static bool hasWholeBuffer(const eng::Image& image) {
    return !image.empty() && image.byteLength() == size_t(image.width) * size_t(image.height) * 4;
}

bool MivoDrawImageManager::beginPaintPass() {
    changed = false;
    // The bounds start inverted, so the first span written sets all four of them.
    writtenMinX = writtenMinY = INT_MAX;
    writtenMaxX = writtenMaxY = INT_MIN;
    if (!initImage || !drawImage || !hasWholeBuffer(*initImage)) return false;
    if (drawImage->width == initImage->width && drawImage->height == initImage->height &&
        hasWholeBuffer(*drawImage)) {
        return true;
    }
    // An empty target was already reported when it failed to load.
    if (!drawImage->empty() && (reportedCanvas != initImage || reportedTarget != drawImage)) {
        reportedCanvas = initImage;
        reportedTarget = drawImage;
        ENG_LOG_ERROR("painting", "target picture is %dx%d but the canvas is %dx%d; give both files the same size",
                      drawImage->width, drawImage->height, initImage->width, initImage->height);
    }
    return false;
}

eng::PixelRect MivoDrawImageManager::getWrittenRect() const {
    if (!changed || !initImage) return {};
    // The highest sprite row is the topmost picture row: with height 100 and rows 10 to 19
    // written, the rectangle starts at picture row 81 and is 10 rows high.
    return {writtenMinX, initImage->height - writtenMaxY, writtenMaxX - writtenMinX + 1,
            writtenMaxY - writtenMinY + 1};
}

int64_t MivoDrawImageManager::pixelOffset(int x, int y) const {
    if (!initImage || !drawImage || drawImage->byteLength() != initImage->byteLength()) return -1;
    // In a 10 by 10 picture, (2, 10) gives 8, while (2, 0) gives 408, beyond the 400 bytes, and is
    // refused.
    const int64_t offset = 4 * (int64_t(x) + int64_t(initImage->width) * (int64_t(initImage->height) - y));
    if (offset < 0 || offset + 4 > int64_t(initImage->byteLength())) return -1;
    return offset;
}

// Works back from the offset to column and row: with width 10, offset 48 is pixel 12, column 2 of
// picture row 1, hence sprite row height - 1.
void MivoDrawImageManager::markWrittenAt(int64_t offset) {
    const int64_t pixel = offset / 4;
    const int width = initImage->width;
    markWritten(initImage->height - int(pixel / width), int(pixel % width), int(pixel % width));
}

namespace {
bool isOneColumnStrip(const DrawRect& rect) { return !rect.isCircle && rect.minX == rect.maxX; }
}  // namespace

size_t MivoDrawImageManager::columnRunEnd(size_t begin) const {
    if (!isOneColumnStrip(drawRects[begin])) return begin;
    size_t end = begin + 1;
    if (end == drawRects.size() || !isOneColumnStrip(drawRects[end])) return end;
    // The first two strips fix the direction for the whole run: columns 5, 6, 7, 9 give a run of
    // three, while 5, 5 gives a run of one.
    const int64_t step = int64_t(drawRects[end].minX) - drawRects[begin].minX;
    if (step != 1 && step != -1) return end;
    while (end < drawRects.size() && isOneColumnStrip(drawRects[end]) &&
           int64_t(drawRects[end].minX) - drawRects[end - 1].minX == step) {
        ++end;
    }
    return end;
}

bool MivoDrawImageManager::mergeColumnRun(size_t begin, size_t end) {
    const int width = initImage->width, height = initImage->height;
    int firstRow = INT_MAX, lastRow = INT_MIN;
    for (size_t k = begin; k < end; ++k) {
        firstRow = std::min(firstRow, std::max(drawRects[k].minY, 1));
        lastRow = std::max(lastRow, std::min(drawRects[k].maxY, height));
    }
    mergedRows.clear();
    mergedFirstRow = firstRow;
    // The empty mergedRows makes paintMergedRows do nothing, and true spares the caller a useless
    // strip by strip attempt.
    if (firstRow > lastRow) return true;  // nothing inside the canvas
    mergedRows.assign(size_t(lastRow - firstRow + 1), {INT_MAX, INT_MIN});
    for (size_t k = begin; k < end; ++k) {
        const DrawRect& strip = drawRects[k];
        const int x = strip.minX;
        if (x < 0 || x >= width) continue;
        for (int y = std::max(strip.minY, 1); y <= std::min(strip.maxY, height); ++y) {
            auto& [x0, x1] = mergedRows[size_t(y - firstRow)];
            // An inverted pair marks a row that has no pixel yet.
            if (x0 > x1) {
                x0 = x1 = x;
            } else if (x == x1 + 1) {
                x1 = x;
            } else if (x == x0 - 1) {
                x0 = x;
            } else {
                // If strips stand at columns 4, 5 and 6 and the middle one misses this row, x is 6
                // while x1 is still 4. No pixel of the run has been painted yet, so the caller can
                // still paint it strip by strip.
                return false;  // a gap: this row is not one span
            }
        }
    }
    return true;
}

void MivoDrawImageManager::resetImageState() {
    drawRects.clear();
    initIcons.clear();
    drawIcons.clear();
    mergedRows.clear();
    changed = false;
    initImage = nullptr;
    drawImage = nullptr;
    isAuto = false;
    radius = 0;
    drawType = DRAW_COPY;
    writtenMinX = writtenMinY = INT_MAX;
    writtenMaxX = writtenMaxY = INT_MIN;
    // Addresses of freed pictures may be used again, and a new mismatched pair must not pass for
    // one already reported.
    reportedCanvas = reportedTarget = nullptr;
}
