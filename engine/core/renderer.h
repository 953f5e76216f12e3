// What a node hands to a renderer backend: textured, coloured triangles in world points
// (origin bottom-left, y up). Backends (window, software, null) turn them into pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

class Node;
class Texture2D;

/// Blend factors, numbered as the GL constants particle files use.
enum BlendFactor : uint32_t {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcColor = 0x0300,
    kBlendOneMinusSrcColor = 0x0301,
    kBlendSrcAlpha = 0x0302,          // 770
    kBlendOneMinusSrcAlpha = 0x0303,  // 771
    kBlendDstAlpha = 0x0304,          // 772
    kBlendOneMinusDstAlpha = 0x0305,  // 773
    kBlendDstColor = 0x0306,          // 774
    kBlendOneMinusDstColor = 0x0307,  // 775
};

/// Source and destination factors. Textures hold straight (not premultiplied) alpha.
struct BlendFunc {
    uint32_t src = kBlendSrcAlpha;
    uint32_t dst = kBlendOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;

    static constexpr BlendFunc alpha() { return {kBlendSrcAlpha, kBlendOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {kBlendSrcAlpha, kBlendOne}; }
};

/// One vertex: world position, colour (multiplies the texel), texture coordinate (0..1, v down).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

/// True when every position and texture coordinate is a finite number: a NaN or infinity that
/// slipped through (a hostile file, an overflowing animation) is dropped before any drawing.
bool verticesFinite(const Vertex* vertices, size_t count);

/// The smallest and largest coordinates among vertex positions.
struct VertexExtent {
    float minX, minY, maxX, maxY;
};
/// The extent of count vertices' positions (count >= 1).
VertexExtent extentOfVertices(const Vertex* vertices, size_t count);

/// Receives the draw calls of one visit of the node tree.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts a frame (or a render-texture pass) over a target of the given size in points.
    virtual void beginFrame(Size targetSize, Color4B clearColor, bool clear) = 0;
    /// Draws indexed triangles; a null texture draws the vertex colours alone.
    virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount, BlendFunc blend) = 0;
    /// Finishes the frame.
    virtual void endFrame() = 0;

    /// Draws a whole frame of the tree under root (null draws only the clear colour). By
    /// default the visit's calls go straight to this backend; backends that keep a draw list
    /// record the visit first and draw the list at once.
    virtual void drawFrame(Node* root, Size targetSize, Color4B clearColor);

    /// The picture shown was lost (a window uncovered): the next frame is drawn and shown whole,
    /// even if nothing changed. Backends that never leave frames out ignore it.
    virtual void invalidate() {}

    /// Where drawFrame puts the tree's origin in the target (0, 0 by default): a host that shows
    /// the game in part of its window, above a strip of its own, moves it there.
    void setFrameOrigin(Vec2 origin) { frameOrigin_ = origin; }
    Vec2 getFrameOrigin() const { return frameOrigin_; }

    /// The node whose draw calls follow (the visit sets it before each node draws); backends
    /// that compare frames use it to pair a node's calls with its last frame's.
    void setSource(const Node* node) { source_ = node; }
    const Node* getSource() const { return source_; }

    /// Draws one quad given as bottom-left, bottom-right, top-left, top-right.
    void drawQuad(const Texture2D* texture, const Vertex quad[4], BlendFunc blend) {
        static constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
        drawTriangles(texture, quad, 4, kQuadIndices, 6, blend);
    }

private:
    const Node* source_ = nullptr;
    Vec2 frameOrigin_;
};

/// A renderer that draws nothing: for runs that never look at the screen.
class NullRenderer final : public Renderer {
public:
    void beginFrame(Size, Color4B, bool) override {}
    void drawTriangles(const Texture2D*, const Vertex*, size_t, const uint16_t*, size_t, BlendFunc) override {}
    void endFrame() override {}
};

}  // namespace eng
