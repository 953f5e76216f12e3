#include "painting/paint_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "painting/clear_blend.h"
#include "painting/footprint_spans.h"

namespace painting {
namespace {

/// Runs rule(rect, canvas bytes, target bytes, y, x0, x1) over one footprint's clipped row
/// spans, the bytes pointing at the span's first pixel, and records what was written. The
/// rules differ only in what they do to a span.
template <class SpanRule>
void paintFootprint(Canvas& canvas, const DrawRect& rect, int radius, SpanRule&& rule) {
    forEachFootprintSpan(rect, radius, canvas.width(), canvas.height(), [&](int y, int x0, int x1) {
        const size_t offset = canvas.spanOffset(y, x0);
        rule(rect, canvas.canvasBytes(offset), canvas.targetBytes(offset), y, x0, x1);
        canvas.markWritten(y, x0, x1);
    });
}

template <class SpanRule>
void paintFootprints(Canvas& canvas, const Stroke& stroke, SpanRule&& rule) {
    for (const DrawRect& rect : stroke.footprints) paintFootprint(canvas, rect, stroke.brush.radius, rule);
}

bool isOneColumnStrip(const DrawRect& rect) { return !rect.isCircle && rect.minX == rect.maxX; }

/// End of the run of one-column strips starting at rects[begin] whose columns step by one in
/// a single direction (begin itself when it is no such strip).
size_t columnRunEnd(const std::vector<DrawRect>& rects, size_t begin) {
    if (!isOneColumnStrip(rects[begin])) return begin;
    size_t end = begin + 1;
    if (end == rects.size() || !isOneColumnStrip(rects[end])) return end;
    const int64_t step = int64_t(rects[end].minX) - rects[begin].minX;
    if (step != 1 && step != -1) return end;
    while (end < rects.size() && isOneColumnStrip(rects[end]) && int64_t(rects[end].minX) - rects[end - 1].minX == step) {
        ++end;
    }
    return end;
}

/// Gathers a run's clipped pixels into one column span per row, rows[i] covering row
/// firstRow + i; false when a row's pixels are not one contiguous span, and the run must be
/// painted strip by strip.
bool mergeColumnRun(const Canvas& canvas, const std::vector<DrawRect>& rects, size_t begin, size_t end,
                    std::vector<std::pair<int, int>>& rows, int& firstRow) {
    const int width = canvas.width(), height = canvas.height();
    int lastRow = INT_MIN;
    firstRow = INT_MAX;
    for (size_t k = begin; k < end; ++k) {
        firstRow = std::min(firstRow, std::max(rects[k].minY, 1));
        lastRow = std::max(lastRow, std::min(rects[k].maxY, height));
    }
    rows.clear();
    if (firstRow > lastRow) return true;  // nothing inside the canvas
    rows.assign(size_t(lastRow - firstRow + 1), {INT_MAX, INT_MIN});
    for (size_t k = begin; k < end; ++k) {
        const DrawRect& strip = rects[k];
        const int x = strip.minX;
        if (x < 0 || x >= width) continue;
        for (int y = std::max(strip.minY, 1); y <= std::min(strip.maxY, height); ++y) {
            auto& [x0, x1] = rows[size_t(y - firstRow)];
            if (x0 > x1) {
                x0 = x1 = x;
            } else if (x == x1 + 1) {
                x1 = x;
            } else if (x == x0 - 1) {
                x0 = x;
            } else {
                return false;  // a gap: this row is not one span
            }
        }
    }
    return true;
}

/// Like paintFootprints, for a rule that may paint footprints' pixels in any order as long as
/// each pass over a pixel keeps its place: a run of one-column strips at neighbouring columns
/// covers each pixel once, so it is painted as merged row spans instead of one pixel per span.
template <class SpanRule>
void paintFootprintsMergingColumns(Canvas& canvas, Stroke& stroke, SpanRule&& rule) {
    const std::vector<DrawRect>& rects = stroke.footprints;
    size_t i = 0;
    while (i < rects.size()) {
        const size_t end = columnRunEnd(rects, i);
        int firstRow = 0;
        if (end - i >= 2 && mergeColumnRun(canvas, rects, i, end, stroke.rowScratch, firstRow)) {
            for (size_t row = 0; row < stroke.rowScratch.size(); ++row) {
                const auto [x0, x1] = stroke.rowScratch[row];
                if (x0 > x1) continue;
                const int y = firstRow + int(row);
                const size_t offset = canvas.spanOffset(y, x0);
                rule(rects[i], canvas.canvasBytes(offset), canvas.targetBytes(offset), y, x0, x1);
                canvas.markWritten(y, x0, x1);
            }
        } else {
            for (size_t k = i; k < std::max(end, i + 1); ++k) paintFootprint(canvas, rects[k], stroke.brush.radius, rule);
        }
        i = std::max(end, i + 1);
    }
}

inline void coverBytes(uint8_t* canvas, const uint8_t* target, float weight) {
    for (int channel = 0; channel < 4; ++channel) {
        canvas[channel] = uint8_t(int((1.0f - weight) * canvas[channel] + weight * target[channel]));
    }
}

}  // namespace

float coverWeight(const DrawRect& rect, int radius, int x, int y) {
    const int64_t dx = int64_t(x) - rect.centerX;
    const int64_t dy = int64_t(y) - rect.centerY;
    int64_t distance;
    if (dx == 0) {
        distance = std::llabs(dy);
    } else if (dy == 0) {
        distance = std::llabs(dx);
    } else {
        distance = int64_t(std::sqrt(double(dx * dx + dy * dy)));
    }
    // Footprints of a stroke never reach beyond the radius; hand-made ones get no weight there.
    const float weight = float(radius - distance) / float(radius);
    return std::clamp(weight, 0.0f, 1.0f);
}

void paintCopy(Canvas& canvas, const Stroke& stroke) {
    if (!canvas.paintable()) return;
    paintFootprints(canvas, stroke, [](const DrawRect&, uint8_t* c, const uint8_t* t, int, int x0, int x1) {
        std::memcpy(c, t, size_t(x1 - x0 + 1) * 4);
    });
}

void paintCover(Canvas& canvas, const Stroke& stroke) {
    const int radius = stroke.brush.radius;
    if (!canvas.paintable() || radius <= 0) return;
    paintFootprints(canvas, stroke, [radius](const DrawRect& rect, uint8_t* c, const uint8_t* t, int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x, c += 4, t += 4) coverBytes(c, t, coverWeight(rect, radius, x, y));
    });
}

void paintClear(Canvas& canvas, Stroke& stroke) {
    if (!canvas.paintable()) return;
    // The clear brush fills a gap with one-pixel strips: merged into row spans they are painted
    // a row at a time, with the same bytes as strip by strip.
    paintFootprintsMergingColumns(canvas, stroke, [](const DrawRect&, uint8_t* c, const uint8_t* t, int, int x0, int x1) {
        clearBytes(c, t, size_t(x1 - x0 + 1) * 4);
    });
}

void copyPixel(Canvas& canvas, int x, int y) {
    const int64_t offset = canvas.pixelOffset(x, y);
    if (offset < 0) return;
    std::memcpy(canvas.canvasBytes(size_t(offset)), canvas.targetBytes(size_t(offset)), 4);
    canvas.markWrittenAt(offset);
}

void coverPixel(Canvas& canvas, const DrawRect& rect, int radius, int x, int y) {
    const int64_t offset = canvas.pixelOffset(x, y);
    if (offset < 0 || radius <= 0) return;
    coverBytes(canvas.canvasBytes(size_t(offset)), canvas.targetBytes(size_t(offset)), coverWeight(rect, radius, x, y));
    canvas.markWrittenAt(offset);
}

void clearPixel(Canvas& canvas, int x, int y) {
    const int64_t offset = canvas.pixelOffset(x, y);
    if (offset < 0) return;
    clearBytes(canvas.canvasBytes(size_t(offset)), canvas.targetBytes(size_t(offset)), 4);
    canvas.markWrittenAt(offset);
}

}  // namespace painting
