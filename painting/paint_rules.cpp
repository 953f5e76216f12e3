#include "painting/paint_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "painting/clear_blend.h"
#include "painting/footprint_spans.h"
#include "painting/strip_runs.h"

namespace painting {
namespace {

/// The box a walk over row spans wrote, kept in registers while the walk calls the rule and
/// handed to the canvas once at its end.
class WrittenBox {
public:
    explicit WrittenBox(Canvas& canvas) : canvas_(canvas) {}
    WrittenBox(const WrittenBox&) = delete;
    WrittenBox& operator=(const WrittenBox&) = delete;
    ~WrittenBox() {
        if (minY_ <= maxY_) canvas_.markWritten(minY_, maxY_, minX_, maxX_);
    }

    void add(int y, int x0, int x1) {
        minX_ = std::min(minX_, x0), maxX_ = std::max(maxX_, x1);
        minY_ = std::min(minY_, y), maxY_ = std::max(maxY_, y);
    }

private:
    Canvas& canvas_;
    int minX_ = INT_MAX, maxX_ = INT_MIN, minY_ = INT_MAX, maxY_ = INT_MIN;
};

/// Runs rule(rect, canvas bytes, target bytes, y, x0, x1) on row y, columns x0 .. x1 (kept to
/// the picture), the bytes pointing at the span's first pixel, and adds the span to the box.
/// The rules differ only in what they do to a span.
template <class SpanRule>
[[gnu::always_inline]] inline void paintSpan(Canvas& canvas, WrittenBox& written, const DrawRect& rect, int y, int x0,
                                             int x1, SpanRule&& rule) {
    const size_t offset = canvas.spanOffset(y, x0);
    rule(rect, canvas.canvasBytes(offset), canvas.targetBytes(offset), y, x0, x1);
    written.add(y, x0, x1);
}

/// Paints one footprint's clipped row spans.
template <class SpanRule>
void paintFootprint(Canvas& canvas, const DrawRect& rect, int radius, SpanRule&& rule) {
    WrittenBox written(canvas);
    forEachFootprintSpan(rect, radius, canvas.width(), canvas.height(),
                         [&](int y, int x0, int x1) { paintSpan(canvas, written, rect, y, x0, x1, rule); });
}

template <class SpanRule>
void paintFootprints(Canvas& canvas, const Stroke& stroke, SpanRule&& rule) {
    for (const DrawRect& rect : stroke.footprints) paintFootprint(canvas, rect, stroke.brush.radius, rule);
}

/// Like paintFootprints, for a rule that is not idempotent: a run of one-column strips at
/// neighbouring columns covers each of its pixels once, so it is painted as one span per row.
/// Every pixel is still painted once per footprint, in the footprints' order.
template <class SpanRule>
void paintFootprintsByColumnRuns(Canvas& canvas, const Stroke& stroke, SpanRule&& rule) {
    const std::vector<DrawRect>& rects = stroke.footprints;
    for (size_t i = 0; i < rects.size();) {
        const size_t end = stripRunEnd(rects, i, StripRunKind::Columns);
        if (end - i == 1) {
            paintFootprint(canvas, rects[i], stroke.brush.radius, rule);
        } else {
            WrittenBox written(canvas);
            forEachStripRunSpan(&rects[i], end - i, canvas.width(), canvas.height(),
                                [&](int y, int x0, int x1) { paintSpan(canvas, written, rects[i], y, x0, x1, rule); });
        }
        i = end;
    }
}

/// Gathers the pixels of all the stroke's footprints into one span per row, rows[i] covering
/// row firstRow + i (an empty span has x0 > x1); false when some row's pixels do not make one
/// contiguous span.
bool gatherRowUnion(const Canvas& canvas, Stroke& stroke, int& firstRow) {
    const std::vector<DrawRect>& rects = stroke.footprints;
    std::vector<std::pair<int, int>>& rows = stroke.rowScratch;
    const int width = canvas.width(), height = canvas.height();
    int lastRow = INT_MIN;
    firstRow = INT_MAX;
    for (const DrawRect& rect : rects) {
        firstRow = std::min(firstRow, std::max(rect.minY, 1));
        lastRow = std::max(lastRow, std::min(rect.maxY, height));
    }
    rows.clear();
    if (firstRow > lastRow) return true;  // nothing inside the canvas
    rows.assign(size_t(lastRow - firstRow) + 1, {INT_MAX, INT_MIN});
    bool contiguous = true;
    auto add = [&](int y, int x0, int x1) {
        auto& [left, right] = rows[size_t(y - firstRow)];
        if (left > right) {
            left = x0, right = x1;
        } else if (x0 <= right + 1 && x1 + 1 >= left) {
            left = std::min(left, x0), right = std::max(right, x1);
        } else {
            contiguous = false;
        }
    };
    for (size_t i = 0; i < rects.size() && contiguous;) {
        const size_t end = stripRunEnd(rects, i, StripRunKind::Overlapping);
        if (end - i == 1) {
            forEachFootprintSpan(rects[i], stroke.brush.radius, width, height, add);
        } else {
            forEachStripRunSpan(&rects[i], end - i, width, height, add);
        }
        i = end;
    }
    return contiguous;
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

void paintCopy(Canvas& canvas, Stroke& stroke) {
    if (!canvas.paintable()) return;
    auto copy = [](const DrawRect&, uint8_t* c, const uint8_t* t, int, int x0, int x1) {
        std::memcpy(c, t, size_t(x1 - x0 + 1) * 4);
    };
    // Copying a pixel twice gives what copying it once does: the footprints' union is copied
    // once, a row at a time, unless its rows break into pieces.
    int firstRow = 0;
    if (!gatherRowUnion(canvas, stroke, firstRow)) {
        paintFootprints(canvas, stroke, copy);
        return;
    }
    WrittenBox written(canvas);
    for (size_t row = 0; row < stroke.rowScratch.size(); ++row) {
        const auto [x0, x1] = stroke.rowScratch[row];
        if (x0 <= x1) paintSpan(canvas, written, stroke.footprints.front(), firstRow + int(row), x0, x1, copy);
    }
}

void paintCover(Canvas& canvas, const Stroke& stroke) {
    const int radius = stroke.brush.radius;
    if (!canvas.paintable() || radius <= 0) return;
    paintFootprints(canvas, stroke, [radius](const DrawRect& rect, uint8_t* c, const uint8_t* t, int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x, c += 4, t += 4) coverBytes(c, t, coverWeight(rect, radius, x, y));
    });
}

void paintClear(Canvas& canvas, const Stroke& stroke) {
    if (!canvas.paintable()) return;
    // The clear brush fills a gap with one-pixel strips: merged into row spans they are painted
    // a row at a time, with the same bytes as strip by strip.
    const ClearBytesFn clear = clearBytesFunction();
    paintFootprintsByColumnRuns(canvas, stroke, [clear](const DrawRect&, uint8_t* c, const uint8_t* t, int, int x0, int x1) {
        clear(c, t, size_t(x1 - x0 + 1) * 4);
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
