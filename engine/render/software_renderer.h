// The software backend: rasterises the node tree's triangles into a picture in memory.
// Render textures draw through it into their own picture, and headless runs use it for
// screenshots. Results match what the window backend shows on an opaque window.
#pragma once

#include "engine/core/renderer.h"
#include "engine/media/image.h"
#include "engine/render/draw_list.h"

namespace eng {

/// How texels are read when a triangle is textured.
enum class SampleFilter {
    Nearest,   // the texel under the pixel centre: crisp, exact for 1:1 sprites
    Bilinear,  // the four nearest texels weighted: smooth when scaled or rotated
};

class SoftwareRenderer final : public Renderer {
public:
    /// Draws into a surface of its own, width x height pixels, transparent until drawn.
    SoftwareRenderer(int width, int height);
    /// Draws into a picture owned by the caller, who keeps it alive while drawing.
    explicit SoftwareRenderer(Image* surface);

    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    /// Redirects drawing to a caller-owned picture; null goes back to the renderer's own surface.
    void setTarget(Image* surface);
    /// The picture being drawn into (rows top-down, straight alpha).
    const Image& surface() const { return *target_; }

    /// Chooses how texels are sampled (nearest by default).
    void setSampleFilter(SampleFilter filter) { filter_ = filter; }
    /// The current sampling filter.
    SampleFilter getSampleFilter() const { return filter_; }

    /// Maps a target of targetSize points onto the whole surface and clears it when asked.
    void beginFrame(Size targetSize, Color4B clearColor, bool clear) override;
    /// Rasterises the triangles (top-left fill rule, clipped to the surface).
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;
    /// Nothing to flush: pixels are final as soon as they are drawn.
    void endFrame() override {}
    /// Records the tree's frame into a draw list, then rasterises the list.
    void drawFrame(Node* root, Size targetSize, Color4B clearColor) override;

private:
    bool surfaceUsable() const;

    DrawList list_;
    Image own_;
    Image* target_ = &own_;
    Size targetSize_;  // points; zero until the first frame, meaning "one point per pixel"
    SampleFilter filter_ = SampleFilter::Nearest;
    bool reportedBadSurface_ = false;
    bool reportedBadIndices_ = false;
    bool reportedBadBlend_ = false;
};

}  // namespace eng
