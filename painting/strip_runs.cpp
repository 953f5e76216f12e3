#include "painting/strip_runs.h"

namespace painting {
namespace {

bool isStrip(const DrawRect& rect) { return !rect.isCircle && rect.minX <= rect.maxX && rect.minY <= rect.maxY; }

/// Folds how two ends of a strip moved into the way the run moves (0 while it has not moved);
/// false when one of them went the other way.
bool keepsWay(int& way, int64_t moveA, int64_t moveB) {
    for (const int64_t move : {moveA, moveB}) {
        const int step = (move > 0) - (move < 0);
        if (step == 0) continue;
        if (way == 0) way = step;
        if (step != way) return false;
    }
    return true;
}

/// Whether next may follow prev in a run of the kind, its columns moving the run's way.
bool followsInColumns(const DrawRect& prev, const DrawRect& next, StripRunKind kind, int& columnWay) {
    if (kind == StripRunKind::Columns) {
        const int64_t step = int64_t(next.minX) - prev.minX;
        return next.minX == next.maxX && (step == 1 || step == -1) && keepsWay(columnWay, step, step);
    }
    const bool meets = int64_t(next.minX) <= int64_t(prev.maxX) + 1 && int64_t(next.maxX) + 1 >= prev.minX;
    return meets && keepsWay(columnWay, int64_t(next.minX) - prev.minX, int64_t(next.maxX) - prev.maxX);
}

}  // namespace

size_t stripRunEnd(const std::vector<DrawRect>& rects, size_t begin, StripRunKind kind) {
    const DrawRect& head = rects[begin];
    if (!isStrip(head) || (kind == StripRunKind::Columns && head.minX != head.maxX)) return begin + 1;
    int rowWay = 0, columnWay = 0;
    size_t end = begin + 1;
    for (; end < rects.size(); ++end) {
        const DrawRect& prev = rects[end - 1];
        const DrawRect& next = rects[end];
        if (!isStrip(next) || !keepsWay(rowWay, int64_t(next.minY) - prev.minY, int64_t(next.maxY) - prev.maxY) ||
            !followsInColumns(prev, next, kind, columnWay)) {
            break;
        }
    }
    return end;
}

}  // namespace painting
