// Cutting draw calls to a rectangle: Sutherland-Hodgman against the four edges, one triangle
// at a time, then a fan of the resulting convex polygon.
#include "engine/ui/clip_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {

/// A triangle cut by four edges has at most seven corners.
constexpr size_t kMaxCorners = 7;
using Polygon = std::array<Vertex, kMaxCorners + 1>;

uint8_t mix(uint8_t a, uint8_t b, float t) { return uint8_t(std::lround(a + (float(b) - float(a)) * t)); }

/// The point a fraction t of the way from a to b, with its colour and texture coordinate. The
/// pair is taken in one fixed order, so the shared edge of two triangles is cut at the very
/// same point from either side and no seam opens between them.
Vertex between(const Vertex& a, const Vertex& b, float ta) {
    const bool swap = b.position.x < a.position.x || (b.position.x == a.position.x && b.position.y < a.position.y);
    const Vertex& p = swap ? b : a;
    const Vertex& q = swap ? a : b;
    const float t = swap ? 1 - ta : ta;
    Vertex v;
    v.position = {p.position.x + (q.position.x - p.position.x) * t, p.position.y + (q.position.y - p.position.y) * t};
    v.uv = {p.uv.x + (q.uv.x - p.uv.x) * t, p.uv.y + (q.uv.y - p.uv.y) * t};
    v.color = {mix(p.color.r, q.color.r, t), mix(p.color.g, q.color.g, t), mix(p.color.b, q.color.b, t),
               mix(p.color.a, q.color.a, t)};
    return v;
}

/// One edge of the rectangle: the line coordinate == value on the x or y axis, with the inside
/// on the side of growing (sign 1) or shrinking (sign -1) coordinates.
struct Edge {
    bool alongY;
    float value;
    float sign;
    float distance(const Vertex& v) const { return sign * ((alongY ? v.position.y : v.position.x) - value); }
};

/// Keeps the part of the polygon on the inside of one edge. New corners are put exactly on the
/// edge, so rounding never leaves a sliver outside.
size_t clipAgainst(const Polygon& in, size_t n, Polygon& out, Edge edge) {
    size_t m = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vertex& cur = in[i];
        const Vertex& next = in[(i + 1) % n];
        const float dc = edge.distance(cur), dn = edge.distance(next);
        if (dc >= 0 && m < out.size()) out[m++] = cur;
        if ((dc >= 0) != (dn >= 0) && m < out.size()) {
            Vertex cut = between(cur, next, dc / (dc - dn));
            (edge.alongY ? cut.position.y : cut.position.x) = edge.value;
            out[m++] = cut;
        }
    }
    return m;
}

}  // namespace

ClipRenderer::ClipRenderer() {
    static NullRenderer nothing;
    inner_ = &nothing;
}

void ClipRenderer::beginFrame(Size targetSize, Color4B clearColor, bool clear) {
    inner_->beginFrame(targetSize, clearColor, clear);
}

void ClipRenderer::endFrame() { inner_->endFrame(); }

void ClipRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                 const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    inner_->setSource(getSource());
    if (!vertices || vertexCount == 0 || indexCount == 0) return;
    const VertexExtent e = extentOfVertices(vertices, vertexCount);
    if (e.maxX <= clip_.getMinX() || e.minX >= clip_.getMaxX() || e.maxY <= clip_.getMinY() || e.minY >= clip_.getMaxY()) {
        return;
    }
    if (e.minX >= clip_.getMinX() && e.maxX <= clip_.getMaxX() && e.minY >= clip_.getMinY() && e.maxY <= clip_.getMaxY()) {
        inner_->drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
        return;
    }
    outVertices_.clear();
    outIndices_.clear();
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const uint16_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) continue;  // the backend's to report
        clipTriangle(vertices[ia], vertices[ib], vertices[ic]);
    }
    if (!outIndices_.empty()) {
        inner_->drawTriangles(texture, outVertices_.data(), outVertices_.size(), outIndices_.data(), outIndices_.size(),
                             blend);
    }
}

void ClipRenderer::clipTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    Polygon p{a, b, c}, q;
    size_t n = 3;
    const Rect& r = clip_;
    n = clipAgainst(p, n, q, {false, r.getMinX(), 1});
    n = clipAgainst(q, n, p, {false, r.getMaxX(), -1});
    n = clipAgainst(p, n, q, {true, r.getMinY(), 1});
    n = clipAgainst(q, n, p, {true, r.getMaxY(), -1});
    if (n < 3) return;
    // One call holds at most 65536 vertices; a frame's list never comes near, but stay safe.
    if (outVertices_.size() + n > 0xFFFF) return;
    const auto first = uint16_t(outVertices_.size());
    outVertices_.insert(outVertices_.end(), p.begin(), p.begin() + long(n));
    for (size_t k = 1; k + 1 < n; ++k) {
        outIndices_.push_back(first);
        outIndices_.push_back(uint16_t(first + k));
        outIndices_.push_back(uint16_t(first + k + 1));
    }
}

}  // namespace eng
