// The software backend: rasterises the node tree's triangles into a picture in memory.
// Render textures draw through it into their own picture, and headless runs use it for
// screenshots. Results match what the window backend shows on an opaque window. A frame is
// recorded into a draw list first; a renderer that keeps its picture from frame to frame can
// then redraw only the regions that changed, and can share the work with worker threads.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/renderer.h"
#include "engine/media/image.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_diff.h"
#include "engine/render/occlusion.h"
#include "engine/render/rasterizer.h"

namespace eng {

class TilePool;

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
    ~SoftwareRenderer() override;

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
    /// Chooses how spans are filled: the widest vector unit by default; the reference path
    /// (one pixel at a time) is what the others are checked against.
    void setSpanPath(raster::SpanPath path) { path_ = path; }
    /// Lets whole frames redraw only what changed since the last frame drawn into the same
    /// picture (off by default; only for a picture nobody else draws into).
    void setIncremental(bool on);
    /// Shares whole frames with this many worker threads, tile by tile (0: none, the default).
    void setWorkerThreads(unsigned workers);
    /// Pixels the last whole frame redrew.
    size_t lastFramePixels() const { return lastFramePixels_; }
    /// The box around every pixel the last whole frame redrew (empty when none).
    raster::PixelBox lastFrameBounds() const { return lastFrameBounds_; }

    /// Maps a target of targetSize points onto the whole surface and clears it when asked.
    void beginFrame(Size targetSize, Color4B clearColor, bool clear) override;
    /// Rasterises the triangles (top-left fill rule, clipped to the surface).
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;
    /// Nothing to flush: pixels are final as soon as they are drawn.
    void endFrame() override {}
    /// Records the tree's frame into the draw list, then draws the list.
    void drawFrame(Node* root, Size targetSize, Color4B clearColor) override;
    /// Draws a recorded frame (the tree's, or one recorded elsewhere).
    void drawList(const DrawList& list);
    /// The frame drawFrame recorded last.
    const DrawList& lastFrame() const { return list_; }

private:
    /// One draw call made ready for the rasteriser.
    struct Prepared {
        raster::TriangleSetup setup;
        raster::TextureView view;
        raster::PixelBox box;    // the pixels it may touch
        raster::PixelBox cover;  // pixels it surely paints over whatever was there (often none)
        raster::Occluder occluder;  // row by row, what it surely paints opaque
        const DrawRecord* record = nullptr;
    };
    bool surfaceUsable() const;
    raster::Mapping mappingFor(Size targetSize) const;
    bool prepareSetup(const Texture2D* texture, BlendFunc blend, raster::TriangleSetup& setup, raster::TextureView& view);
    void prepare(const DrawList& list, const raster::Mapping& mapping);
    bool findRegions(const DrawList& list, const raster::Mapping& mapping);
    raster::PixelBox opaqueCover(const DrawList& list, const DrawRecord& r, const raster::Mapping& mapping) const;
    void drawBox(const DrawList& list, const raster::PixelBox& box);
    void clearBox(Color4B color, const raster::PixelBox& box);

    DrawList list_;
    FrameDiff diff_;
    std::vector<Prepared> prepared_;
    std::vector<Rect> dirty_;
    std::vector<raster::PixelBox> jobs_;
    std::vector<uint8_t> tileMarks_;
    std::unique_ptr<TilePool> pool_;
    Image own_;
    Image* target_ = &own_;
    Size targetSize_;  // points; zero until the first frame, meaning "one point per pixel"
    SampleFilter filter_ = SampleFilter::Nearest;
    raster::SpanPath path_ = raster::SpanPath::Best;
    bool incremental_ = false;
    bool pictureKnown_ = false;  // the picture holds the last frame drawn, untouched since
    struct FrameShape {
        const Image* target = nullptr;
        int width = 0, height = 0;
        Size targetSize;
        Color4B clearColor;
        SampleFilter filter = SampleFilter::Nearest;
        bool operator==(const FrameShape&) const = default;
    } lastShape_;
    size_t lastFramePixels_ = 0;
    raster::PixelBox lastFrameBounds_;
    bool reportedBadSurface_ = false;
    bool reportedBadIndices_ = false;
    bool reportedBadBlend_ = false;
};

}  // namespace eng
