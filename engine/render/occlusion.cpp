// Which stretches of which rows a quad surely paints opaque, and the cover they add up to.
#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

namespace eng::raster {
namespace {

/// Pixels first..last whose centres x + 0.5 lie in [lo, hi), shrunk by one pixel at each end
/// for rounding's sake.
PixelRun centresWithin(double lo, double hi) {
    if (!(lo < hi)) return {};
    return {int(std::ceil(lo - 0.5)) + 1, int(std::ceil(hi - 0.5)) - 2};
}

PixelRun intersect(PixelRun a, PixelRun b) { return {std::max(a.first, b.first), std::min(a.last, b.last)}; }

/// The cover of a row with another stretch: their union where they touch, else the wider.
PixelRun join(PixelRun cover, PixelRun more) {
    if (more.empty()) return cover;
    if (cover.empty()) return more;
    if (more.first <= cover.last + 1 && cover.first <= more.last + 1)
        return {std::min(cover.first, more.first), std::max(cover.last, more.last)};
    return more.last - more.first > cover.last - cover.first ? more : cover;
}

}  // namespace

Occluder makeOccluder(const Vertex q[4], const TextureView* texture, BlendKind blend, const Mapping& m,
                      int surfaceWidth, int surfaceHeight) {
    Occluder o;
    // Unrotated, one colour, and u along x only, v along y only.
    if (!(q[0].position.x == q[2].position.x && q[1].position.x == q[3].position.x &&
          q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y))
        return o;
    for (int k = 1; k < 4; ++k)
        if (!(q[k].color == q[0].color)) return o;
    const uint8_t alpha = q[0].color.a;
    if (blend == BlendKind::Copy) {  // NOLINT(bugprone-branch-clone): covers for another reason than below
        o.whole = true;
    } else if (blend != BlendKind::Alpha || alpha != 255) {
        return o;  // only opaque results hide what is under them
    } else if (!texture) {
        o.whole = true;
    } else {
        if (!texture->rows || !(q[0].uv.y == q[1].uv.y && q[2].uv.y == q[3].uv.y && q[0].uv.x == q[2].uv.x &&
                                q[1].uv.x == q[3].uv.x))
            return o;
        for (int k = 0; k < 4; ++k)
            if (!(std::isfinite(q[k].uv.x) && std::isfinite(q[k].uv.y))) return o;
    }
    const double xa = double(q[0].position.x) * m.scaleX, xb = double(q[1].position.x) * m.scaleX;
    const double ya = (double(m.targetHeight) - q[0].position.y) * m.scaleY;
    const double yc = (double(m.targetHeight) - q[2].position.y) * m.scaleY;
    const double limit = double(1 << 19);
    if (!(std::fabs(xa) < limit && std::fabs(xb) < limit && std::fabs(ya) < limit && std::fabs(yc) < limit)) return {};
    const PixelRun columns = intersect(centresWithin(std::min(xa, xb), std::max(xa, xb)), {0, surfaceWidth - 1});
    const PixelRun rows = intersect(centresWithin(std::min(ya, yc), std::max(ya, yc)), {0, surfaceHeight - 1});
    if (columns.empty() || rows.empty()) return {};
    o.xFirst = columns.first;
    o.xLast = columns.last;
    o.rowFirst = rows.first;
    o.rowLast = rows.last;
    if (!o.whole) {
        o.rows = texture->rows;
        o.texWidth = texture->width;
        o.texHeight = texture->height;
        const double ua = double(q[0].uv.x) * texture->width, ub = double(q[1].uv.x) * texture->width;
        const double va = double(q[0].uv.y) * texture->height, vc = double(q[2].uv.y) * texture->height;
        if (ua == ub) return {};
        o.xPerTexel = (xb - xa) / (ub - ua);
        o.xAtZero = xa - ua * o.xPerTexel;
        o.vPerRow = (vc - va) / (yc - ya);
        o.vAtZero = va - ya * o.vPerRow;
    }
    o.any = true;
    return o;
}

PixelRun opaqueStretch(const Occluder& o, int row) {
    if (!o.any || row < o.rowFirst || row > o.rowLast) return {};
    const PixelRun inside{o.xFirst, o.xLast};
    if (o.whole) return inside;
    // The texel row sampled lies within one of the exact one; all three must be opaque there.
    const double v = o.vAtZero + (row + 0.5) * o.vPerRow;
    if (!(v > -1e9 && v < 1e9)) return {};
    const int ty = std::clamp(int(std::floor(v)), 0, o.texHeight - 1);
    int solidFirst = 0, solidLast = o.texWidth - 1;
    for (int y = std::max(0, ty - 1); y <= std::min(o.texHeight - 1, ty + 1); ++y) {
        solidFirst = std::max(solidFirst, o.rows[y].solidFirst);
        solidLast = std::min(solidLast, o.rows[y].solidLast);
    }
    // Texels solidFirst + 1 .. solidLast - 1 (one texel in from each end): u in [first + 1, last).
    if (solidLast - solidFirst < 2) return {};
    const double xa = o.xAtZero + (solidFirst + 1) * o.xPerTexel, xb = o.xAtZero + solidLast * o.xPerTexel;
    return intersect(centresWithin(std::min(xa, xb), std::max(xa, xb)), inside);
}

void RowCover::begin(int y0, int y1, size_t calls) {
    y0_ = y0;
    y1_ = y1;
    covered_.assign(size_t(std::max(0, y1 - y0)), PixelRun{});
    hidden_.clear();
    calls_.assign(calls, CallRows{});
}

void RowCover::add(size_t call, int top, int bottom, const Occluder& occluder) {
    top = std::max(top, y0_);
    bottom = std::min(bottom, y1_);
    if (top >= bottom || call >= calls_.size()) return;
    CallRows& c = calls_[call];
    c.at = hidden_.size();
    c.cut = {top, bottom - top, nullptr};
    for (int y = top; y < bottom; ++y) {
        PixelRun& cover = covered_[size_t(y - y0_)];
        hidden_.push_back(cover);
        c.anything = c.anything || !cover.empty();
        if (occluder.any) cover = join(cover, opaqueStretch(occluder, y));
    }
}

const RowCut* RowCover::cutOf(size_t call) {
    if (call >= calls_.size() || !calls_[call].anything) return nullptr;
    CallRows& c = calls_[call];
    c.cut.hidden = hidden_.data() + c.at;
    return &c.cut;
}

}  // namespace eng::raster
