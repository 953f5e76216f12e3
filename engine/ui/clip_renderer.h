// A renderer in front of another that cuts every draw call to an axis-aligned world rectangle.
// Scroll views draw their content through one, so a cell straddling the view's edge shows only
// its part inside the view, whatever backend draws it: the cut is made on the triangles
// themselves (positions, colours and texture coordinates interpolated along it), so the window,
// the software rasteriser and the draw list all see the same clipped geometry.
#pragma once

#include <vector>

#include "engine/core/renderer.h"

namespace eng {

class ClipRenderer final : public Renderer {
public:
    /// Passes calls on to inner, cut to clip (world points).
    ClipRenderer(Renderer& inner, Rect clip) : inner_(&inner), clip_(clip) {}
    /// Passes calls on to nothing until retargeted.
    ClipRenderer();
    /// Passes calls on to inner, cut to clip, from now on; the cutting buffers are kept, so a
    /// clipper kept from frame to frame allocates nothing once they have grown.
    void retarget(Renderer& inner, Rect clip) {
        inner_ = &inner;
        clip_ = clip;
    }

    /// Frames belong to the renderer in front: these pass straight on.
    void beginFrame(Size targetSize, Color4B clearColor, bool clear) override;
    void endFrame() override;
    void invalidate() override { inner_->invalidate(); }
    /// Draws what lies inside the rectangle: whole calls inside pass unchanged, calls outside
    /// are dropped, and triangles across an edge are cut to it.
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;

    const Rect& clip() const { return clip_; }

private:
    /// Cuts one triangle and appends the pieces to the output buffers.
    void clipTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    Renderer* inner_;
    Rect clip_;
    std::vector<Vertex> outVertices_;
    std::vector<uint16_t> outIndices_;
};

}  // namespace eng
