// Base of the painting engine: the state of the stroke being painted, the two picture caches
// (canvases and targets, each loaded once per file name) and the bookkeeping the painting
// rules share: which pixels a stroke wrote, and where a pixel lives in the pictures.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "painting/draw_types.h"
#include "painting/footprint_spans.h"

class MivoDrawImageManager {
public:
    // --- stroke parameters -------------------------------------------------------------------
    /// The canvas of the current stroke: the picture that is changed.
    virtual eng::Image* getInitImage();
    virtual void setInitImage(eng::Image* image);
    /// The target of the current stroke: only read.
    virtual eng::Image* getDrawImage();
    virtual void setDrawImage(eng::Image* image);
    /// Whether a stroke fills the gap between the previous and the current touch point.
    virtual bool getIsAuto();
    virtual void setIsAuto(bool isAuto);
    /// Brush radius in pixels.
    virtual int32_t getRadius();
    virtual void setRadius(int32_t radius);
    /// Painting rule of the current stroke.
    virtual DRAWTYPE getDrawType();
    virtual void setDrawType(DRAWTYPE type);

    // --- caches ------------------------------------------------------------------------------
    /// The canvas loaded from file, loaded and cached on first use (empty when it cannot be loaded).
    eng::Image* getInitImageIcon(const std::string& file);
    /// The target loaded from file, loaded and cached on first use (empty when it cannot be loaded).
    eng::Image* getDrawImageIcon(const std::string& file);

    // --- inspection --------------------------------------------------------------------------
    /// Footprints of the stroke being painted (empty between strokes).
    const std::vector<DrawRect>& getDrawRects() const { return drawRects; }
    /// Cached canvases and targets, in loading order.
    const std::vector<DrawImageIcon>& getInitIcons() const { return initIcons; }
    const std::vector<DrawImageIcon>& getDrawIcons() const { return drawIcons; }
    /// Whether the last painting pass wrote at least one pixel.
    bool isChanged() const { return changed; }

protected:
    MivoDrawImageManager() = default;
    ~MivoDrawImageManager() = default;  // the engine is a never-freed singleton

    /// The cache entry for file, loading it on first use.
    DrawImageIcon& findOrLoadIcon(std::vector<DrawImageIcon>& icons, const std::string& file);

    /// Starts a painting pass: nothing written yet. False when the two pictures cannot be
    /// painted together (none, empty, or of different sizes); the pass then paints nothing.
    bool beginPaintPass();
    /// Records that row y, columns x0 .. x1 (sprite space) were written.
    void markWritten(int y, int x0, int x1) {
        changed = true;
        writtenMinX = std::min(writtenMinX, x0);
        writtenMaxX = std::max(writtenMaxX, x1);
        writtenMinY = std::min(writtenMinY, y);
        writtenMaxY = std::max(writtenMaxY, y);
    }
    /// Records that the pixel at a byte offset (from pixelOffset) was written.
    void markWrittenAt(int64_t offset);
    /// The area written by the last pass, in picture pixels (rows top-down); empty if none.
    eng::PixelRect getWrittenRect() const;

    /// Byte offset of sprite-space pixel (x, y) in both pictures, 4 * (x + W * (H - y)), or -1
    /// when the pixel lies outside the canvas buffer (row 0 does) or the pictures differ in size.
    int64_t pixelOffset(int x, int y) const;
    /// Runs rule(rect, canvas, target, y, x0, x1) over every clipped row span of every footprint,
    /// in order, with canvas and target pointing at the span's first pixel, and records what was
    /// written. The three painting rules differ only in what they do to a span.
    template <class SpanRule>
    void paintFootprints(SpanRule&& rule) {
        for (const DrawRect& rect : drawRects) paintFootprint(rect, rule);
    }
    /// The same for a rule that may paint footprints' pixels in any order as long as each pass
    /// over a pixel keeps its place: a run of one-column strips at neighbouring columns covers
    /// each pixel once, so it is painted as merged row spans instead of one pixel per span.
    template <class SpanRule>
    void paintFootprintsMergingColumns(SpanRule&& rule) {
        size_t i = 0;
        while (i < drawRects.size()) {
            const size_t end = columnRunEnd(i);
            if (end - i >= 2 && mergeColumnRun(i, end)) {
                paintMergedRows(drawRects[i], rule);
            } else {
                for (size_t k = i; k < std::max(end, i + 1); ++k) paintFootprint(drawRects[k], rule);
            }
            i = std::max(end, i + 1);
        }
    }
    /// Paints one footprint's clipped row spans with rule and records what was written.
    template <class SpanRule>
    void paintFootprint(const DrawRect& rect, SpanRule&& rule) {
        uint8_t* canvas = initImage->pixels.data();
        const uint8_t* target = drawImage->pixels.data();
        forEachFootprintSpan(rect, radius, initImage->width, initImage->height, [&](int y, int x0, int x1) {
            const size_t offset = spanOffset(y, x0);
            rule(rect, canvas + offset, target + offset, y, x0, x1);
            markWritten(y, x0, x1);
        });
    }
    /// Byte offset of the first pixel of a span clipped by forEachFootprintSpan.
    size_t spanOffset(int y, int x0) const {
        return 4 * (size_t(x0) + size_t(initImage->width) * size_t(initImage->height - y));
    }

    /// End of the run of one-column strips starting at drawRects[begin] whose columns step by
    /// one in a single direction (begin itself when it is no such strip).
    size_t columnRunEnd(size_t begin) const;
    /// Gathers the run's clipped pixels into one column span per row (mergedRows); false when
    /// a row's pixels are not one contiguous span, and the run must be painted strip by strip.
    bool mergeColumnRun(size_t begin, size_t end);
    /// Paints the spans gathered by mergeColumnRun; rect is handed to the rule.
    template <class SpanRule>
    void paintMergedRows(const DrawRect& rect, SpanRule&& rule) {
        uint8_t* canvas = initImage->pixels.data();
        const uint8_t* target = drawImage->pixels.data();
        for (size_t row = 0; row < mergedRows.size(); ++row) {
            const auto [x0, x1] = mergedRows[row];
            if (x0 > x1) continue;
            const int y = mergedFirstRow + int(row);
            const size_t offset = spanOffset(y, x0);
            rule(rect, canvas + offset, target + offset, y, x0, x1);
            markWritten(y, x0, x1);
        }
    }

    /// Empties the caches and the stroke state, as on first use.
    void resetImageState();

    std::vector<DrawRect> drawRects;
    std::vector<DrawImageIcon> initIcons;
    std::vector<DrawImageIcon> drawIcons;
    bool changed = false;
    eng::Image* initImage = nullptr;
    eng::Image* drawImage = nullptr;
    bool isAuto = false;
    int32_t radius = 0;
    DRAWTYPE drawType = DRAW_COPY;

private:
    // Row spans of a merged strip run: mergedRows[i] covers row mergedFirstRow + i. Kept
    // between strokes so a drag allocates nothing once its first moves have sized it.
    std::vector<std::pair<int, int>> mergedRows;
    int mergedFirstRow = 0;
    int writtenMinX = INT_MAX, writtenMaxX = INT_MIN, writtenMinY = INT_MAX, writtenMaxY = INT_MIN;
    // The last mismatched pair reported, so a drag over it logs once, not on every move.
    const eng::Image* reportedCanvas = nullptr;
    const eng::Image* reportedTarget = nullptr;
};
