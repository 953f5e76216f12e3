// Runs of neighbouring strips walked as row spans. A stroke fills the gap of a move with one
// strip per pixel step; consecutive strips touch or overlap, so on every row the strips of a run
// cover one contiguous span. Walking those spans a row at a time replaces one short span per
// strip and row with one longer span per row.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "painting/draw_types.h"

namespace painting {

/// Which strips may follow each other in a run.
enum class StripRunKind {
    /// One-column strips at columns stepping by one, always the same way: a run covers each of
    /// its pixels exactly once, so a rule that is not idempotent may paint it by rows.
    Columns,
    /// Strips whose column spans touch or overlap their predecessor's: a run may cover a pixel
    /// several times, which only an idempotent rule (copy) may paint once.
    Overlapping,
};

/// End of the run of strips starting at rects[begin]: every strip's rows and columns move the
/// same way as its predecessor's (or stay), so each row's strips are consecutive in the run and
/// their union is one span. begin + 1 when rects[begin] starts no run (a circle, an empty strip).
size_t stripRunEnd(const std::vector<DrawRect>& rects, size_t begin, StripRunKind kind);

/// Calls visit(y, x0, x1) for every sprite-space row y in 1 .. height covered by the run
/// run[0 .. count) (a range stripRunEnd accepted), with the union of its strips' columns on that
/// row clipped to 0 .. width - 1. Rows come bottom-up, each once; the strips are walked once.
template <class Visit>
void forEachStripRunSpan(const DrawRect* run, size_t count, int width, int height, Visit&& visit) {
    if (count == 0) return;
    // Order the strips so that their rows rise along the run (the run's rows move one way).
    const bool rising = run[count - 1].minY >= run[0].minY && run[count - 1].maxY >= run[0].maxY;
    auto strip = [&](size_t k) -> const DrawRect& { return run[rising ? k : count - 1 - k]; };
    const int y0 = std::max(strip(0).minY, 1);
    const int y1 = std::min(strip(count - 1).maxY, height);
    size_t low = 0, high = 0;  // the strips covering row y are low .. high - 1
    for (int y = y0; y <= y1; ++y) {
        while (high < count && strip(high).minY <= y) ++high;
        while (low < high && strip(low).maxY < y) ++low;
        if (low == high) continue;  // rows between strips that do not meet
        // Columns move one way along the run, so the union's ends belong to its first and last strip.
        const DrawRect& first = strip(low);
        const DrawRect& last = strip(high - 1);
        const int x0 = std::max(std::min(first.minX, last.minX), 0);
        const int x1 = std::min(std::max(first.maxX, last.maxX), width - 1);
        if (x0 <= x1) visit(y, x0, x1);
    }
}

}  // namespace painting
