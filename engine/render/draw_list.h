// One frame's draw calls, recorded by a visit of the node tree and drawn at once. Calls are
// kept in order as records (one per call, tagged with the node that made it, so two frames
// can be compared node by node) and merged into batches of one texture and one blend, so a
// backend submits a few large geometry calls instead of one per quad.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/renderer.h"

namespace eng {

/// One draw call as a node made it.
struct DrawRecord {
    const Node* source = nullptr;  // the node that drew it (null outside a visit)
    uint32_t sourceCall = 0;       // its place among that node's calls this frame
    const Texture2D* texture = nullptr;
    BlendFunc blend;
    uint32_t firstVertex = 0, vertexCount = 0;  // into vertices()
    uint32_t firstIndex = 0, indexCount = 0;    // into indices()
    uint32_t baseVertex = 0;                    // what indices() count from: its batch's first vertex
    Rect bounds;                                // world points around the vertices
    uint64_t hash = 0;                          // texture, its version, blend and vertices
};

/// Consecutive records sharing a texture and blend; indices are relative to firstVertex.
struct DrawBatch {
    const Texture2D* texture = nullptr;
    BlendFunc blend;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList final : public Renderer {
public:
    /// Starts a new frame: forgets the last one's calls (keeping its memory).
    void beginFrame(Size targetSize, Color4B clearColor, bool clear) override;
    /// Records the call; triangles naming a vertex beyond those given are dropped.
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;
    void endFrame() override {}

    /// Records a whole frame of the tree under root, its origin put at `origin` of the target.
    void record(Node* root, Size targetSize, Color4B clearColor, Vec2 origin = {});
    /// Draws the recorded frame through another backend, one call per batch.
    void submit(Renderer& backend) const;

    /// The target's size in points, its clear colour, and whether the frame starts by clearing.
    Size targetSize() const { return targetSize_; }
    Color4B clearColor() const { return clearColor_; }
    bool clears() const { return clear_; }
    /// The calls in drawing order, one record each.
    const std::vector<DrawRecord>& records() const { return records_; }
    /// The same calls merged by texture and blend.
    const std::vector<DrawBatch>& batches() const { return batches_; }
    /// Every call's vertices, and their indices (counted from each record's baseVertex).
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }
    /// One number for the whole frame: equal lists draw equal pictures.
    uint64_t frameHash() const;

private:

    Size targetSize_;
    Color4B clearColor_;
    bool clear_ = true;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<DrawRecord> records_;
    std::vector<DrawBatch> batches_;
    bool reportedBadIndices_ = false;
};

}  // namespace eng
