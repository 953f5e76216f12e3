// Recording a frame's draw calls into records and merged batches, and replaying them.
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/node.h"
#include "engine/media/texture.h"
#include "engine/platform/log.h"

namespace eng {
namespace {

// Both the starting value of a hash and a constant added in mix, so even a zero word folded into a
// zero hash changes it.
constexpr uint64_t kHashSeed = 0x9E3779B97F4A7C15ull;

/// Folds a 64-bit word into a running hash (a multiply-xorshift mix: fast, well spread).
inline uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + kHashSeed + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}

// Takes eight bytes at a time through memcpy, since the data need not be aligned for a 64-bit
// read.
uint64_t hashBytes(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; size -= 8, p += 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        h = mix(h, v);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, size);
    // By now size is the 0 to 7 bytes left over; putting it in the top byte tells tails apart that
    // differ only in trailing zeros. Three indices are 6 bytes: no full word, one tail tagged 6.
    return mix(h, tail ^ (uint64_t(size) << 56));
}


}  // namespace

// Leaves reportedBadIndices_ alone, so bad indices are logged once per list, not once per frame.
void DrawList::beginFrame(Size targetSize, Color4B clearColor, bool clear) {
    targetSize_ = targetSize;
    clearColor_ = clearColor;
    clear_ = clear;
    vertices_.clear();
    indices_.clear();
    records_.clear();
    batches_.clear();
}

void DrawList::record(Node* root, Size targetSize, Color4B clearColor, Vec2 origin) {
    beginFrame(targetSize, clearColor, true);
    if (root) {
        DrawState start;
        start.transform = AffineTransform::translation(origin.x, origin.y);
        root->visit(*this, start);
    }
    // Calls recorded after the visit must not be credited to a node.
    setSource(nullptr);
}

void DrawList::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    if (!vertices || !indices || vertexCount == 0 || indexCount < 3) return;
    if (vertexCount > std::numeric_limits<uint16_t>::max()) vertexCount = std::numeric_limits<uint16_t>::max();
    if (!verticesFinite(vertices, vertexCount)) return;  // nothing of a call with a NaN is drawn

    // Only the last batch may grow, as joining an earlier one would change the drawing order. The
    // limit keeps rebased indices within 16 bits: 65000 vertices plus 600 more start a new batch.
    const bool merges = !batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend &&
                        batches_.back().vertexCount + vertexCount <= std::numeric_limits<uint16_t>::max();
    if (!merges) {
        DrawBatch fresh;
        fresh.texture = texture;
        fresh.blend = blend;
        fresh.firstVertex = uint32_t(vertices_.size());
        fresh.firstIndex = uint32_t(indices_.size());
        batches_.push_back(fresh);
    }
    DrawBatch& batch = batches_.back();

    DrawRecord r;
    r.source = getSource();
    // Counts consecutive calls only: if another source draws in between, the count restarts at 0
    // and the key repeats, which FrameDiff::compareByKey answers by giving up on a partial redraw.
    r.sourceCall = !records_.empty() && records_.back().source == r.source ? records_.back().sourceCall + 1 : 0;
    r.texture = texture;
    r.blend = blend;
    r.firstVertex = uint32_t(vertices_.size());
    r.vertexCount = uint32_t(vertexCount);
    r.firstIndex = uint32_t(indices_.size());
    r.baseVertex = batch.firstVertex;
    // Must be taken before this call's vertices are appended. With the batch starting at vertex
    // 100 and 104 stored, the offset is 4 and index 2 is stored as 6.
    const uint16_t offset = uint16_t(r.firstVertex - batch.firstVertex);
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) {
            if (!reportedBadIndices_) {
                ENG_LOG_ERROR("render", "triangle index beyond the %zu vertices given; that triangle is skipped",
                              vertexCount);
                reportedBadIndices_ = true;
            }
            continue;
        }
        for (int k = 0; k < 3; ++k) indices_.push_back(uint16_t(indices[i + k] + offset));
    }
    // Counted from what was stored, since skipped triangles and one or two leftover indices add
    // nothing.
    r.indexCount = uint32_t(indices_.size()) - r.firstIndex;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    const VertexExtent e = extentOfVertices(vertices, vertexCount);
    r.bounds = {e.minX, e.minY, e.maxX - e.minX, e.maxY - e.minY};

    uint64_t h = mix(kHashSeed, reinterpret_cast<uintptr_t>(texture));
    // The id and version make the hash change when the texture does, even if its address stays the
    // same.
    if (texture) h = mix(mix(h, texture->getUniqueId()), texture->getVersion());
    h = mix(h, uint64_t(blend.src) << 32 | blend.dst);
    h = hashBytes(h, vertices, vertexCount * sizeof(Vertex));
    // These indices are already rebased, so a call's hash also depends on its position within the
    // batch.
    r.hash = hashBytes(h, indices_.data() + r.firstIndex, r.indexCount * sizeof(uint16_t));
    records_.push_back(r);

    batch.vertexCount += uint32_t(vertexCount);
    batch.indexCount += r.indexCount;
}

void DrawList::submit(Renderer& backend) const {
    backend.beginFrame(targetSize_, clearColor_, clear_);
    for (const DrawBatch& b : batches_)
        backend.drawTriangles(b.texture, vertices_.data() + b.firstVertex, b.vertexCount, indices_.data() + b.firstIndex,
                              b.indexCount, b.blend);
    backend.endFrame();
}

// Order counts, because each record's hash is mixed into the running one. Texture addresses are
// part of those hashes, so compare results only within one run of the program.
uint64_t DrawList::frameHash() const {
    uint64_t h = mix(kHashSeed, uint64_t(clear_) << 32 | uint32_t(clearColor_.r) << 24 | uint32_t(clearColor_.g) << 16 |
                                    uint32_t(clearColor_.b) << 8 | clearColor_.a);
    h = hashBytes(h, &targetSize_, sizeof(targetSize_));
    for (const DrawRecord& r : records_) h = mix(h, r.hash);
    return h;
}

}  // namespace eng
