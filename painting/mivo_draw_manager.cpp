/*
 * Each touch move becomes one stroke: the last and current points are converted to sprite space,
 * turned into footprints in drawRects and painted by the chosen rule, and the texture is updated
 * if a pixel was written. Radius, isAuto and drawType must be set before decoding because they
 * shape the footprints, and lastPoint may move on only after decoding has used it.
 */
#include "painting/mivo_draw_manager.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/media/sprite.h"

namespace {

// Float to int toward zero; values beyond the int range (and NaN) saturate instead of
// being undefined.
int32_t truncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value <= float(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    // As a float the maximum rounds up to 2147483648, so this test also catches the first value
    // that does not fit.
    if (value >= float(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

}  // namespace

MivoDrawManager* MivoDrawManager::getInstance() {
    static MivoDrawManager* instance = new MivoDrawManager();
    return instance;
}

void MivoDrawManager::onDrawBegan(eng::Vec2 point) { lastPoint = point; }

void MivoDrawManager::onDrawImage(eng::Sprite* sprite, eng::Vec2 point, const std::string& initFile,
                                  const std::string& drawFile, DRAWTYPE type, int radiusInPixels, bool autoFill) {
    if (!sprite) return;
    setIsAuto(autoFill);
    setRadius(radiusInPixels);
    setDrawType(type);
    // The reference survives the target's load below, which can only grow drawIcons; showCanvas
    // needs this entry for its texture.
    DrawImageIcon& canvasIcon = findOrLoadIcon(initIcons, initFile);
    setInitImage(canvasIcon.image.get());
    setDrawImage(getDrawImageIcon(drawFile));

    drawRects.clear();  // keeps its capacity, so a drag allocates nothing after its first moves
    onDecodeDrawImage(sprite->convertToNodeSpace(lastPoint), sprite->convertToNodeSpace(point));
    lastPoint = point;
    switch (type) {
        case DRAW_COPY: drawCopyData(); break;
        case DRAW_COVER: drawCoverData(); break;
        case DRAW_CLEAR: drawClearData(); break;
        // No pass runs here to clear changed, and a true left from the stroke before would update
        // the texture for nothing.
        default: changed = false; break;
    }
    drawRects.clear();
    if (changed) showCanvas(sprite, canvasIcon);
}

void MivoDrawManager::onDrawEnd() {}

void MivoDrawManager::showCanvas(eng::Sprite* sprite, DrawImageIcon& canvasIcon) {
    eng::Image& canvas = *canvasIcon.image;
    if (!canvasIcon.texture) {
        canvasIcon.texture = eng::Texture2D::createSharing(canvas);
        if (!canvasIcon.texture) return;
    } else {
        // The texture shows the canvas itself: only tell it what the stroke changed.
        const eng::PixelRect area = getWrittenRect();
        // The source pointer is the area's first pixel, and the stride is a full canvas row
        // because the area can be narrower than the canvas.
        canvasIcon.texture->updateRegion(area.x, area.y, area.width, area.height, canvas.at(area.x, area.y),
                                         size_t(canvas.width) * 4);
    }
    if (sprite->getTexture() != canvasIcon.texture.get()) sprite->setTexture(canvasIcon.texture.get());
}

void MivoDrawManager::onClearDrawImage(const std::string& file) { onDrawImageAll(file, file); }

// Without its texture, the entry gets a new one from showCanvas after the next stroke that writes,
// so the whole reloaded picture appears and not just the painted area.
void MivoDrawManager::onDrawImageAll(const std::string& file, const std::string& otherFile) {
    for (DrawImageIcon& icon : initIcons) {
        if (icon.fileName != file) continue;
        icon.releaseTexture();                    // sprites keep the old look until their next stroke
        *icon.image = eng::loadImage(otherFile);  // same picture object: strokes keep pointing at it
    }
}

void MivoDrawManager::decodePointVector(eng::Vec2 p) {
    const float r = float(radius);
    // Point (10.7, 20.2) with radius 3 gives columns 7 to 13, rows 17 to 23 and centre (10, 20).
    drawRects.push_back({truncToInt(p.x - r), truncToInt(p.x + r), truncToInt(p.y - r), truncToInt(p.y + r),
                         truncToInt(p.x), truncToInt(p.y), true});
}

void MivoDrawManager::decodeLineVector(eng::Vec2 p, bool vertical) {
    const float r = float(radius);
    const float w = drawType == DRAW_COPY ? 5.0f : 0.0f;
    const float halfX = vertical ? r : w;
    const float halfY = vertical ? w : r;
    drawRects.push_back({truncToInt(p.x - halfX), truncToInt(p.x + halfX), truncToInt(p.y - halfY),
                         truncToInt(p.y + halfY), truncToInt(p.x), truncToInt(p.y), false});
}

void MivoDrawManager::onDecodeDrawImage(eng::Vec2 from, eng::Vec2 to) {
    decodePointVector(to);
    if (!isAuto) return;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const int64_t n = std::llabs(int64_t(truncToInt(dx)));
    const int64_t m = std::llabs(int64_t(truncToInt(dy)));
    const float slope = dy / dx;
    // Stepping along the longer axis leaves no gap between strips: from (0, 0) to (6, 3) the slope
    // is 0.5 and seven strips lie at x = 0 to 6, the third at (2, 1). Equal lengths take the other
    // branch.
    if (n > m) {
        for (int64_t i = 0; i <= n; ++i) {
            const float s = float(dx > 0 ? i : -i);
            decodeLineVector({from.x + s, from.y + slope * s}, false);
        }
    } else {
        // The first strip lies at from itself, even when the slope is undefined (from == to).
        for (int64_t i = 0; i <= m; ++i) {
            const float s = float(dy > 0 ? i : -i);
            // For a vertical move the slope is infinite, so s / slope is 0 and the column stays at
            // from.x.
            decodeLineVector(i == 0 ? from : eng::Vec2{from.x + s / slope, from.y + s}, true);
        }
    }
}

void MivoDrawManager::resetForTests() {
    resetImageState();
    lastPoint = {};
}
