// A Cairo picture to paint on: an ARGB32 surface with its drawing context, saved as PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

class Canvas {
public:
    /// A transparent picture of w × h pixels.
    Canvas(int w, int h);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Drawing context; y points down, origin at the top-left corner.
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// PNG file bytes (straight alpha, as Cairo's writer un-premultiplies).
    std::vector<uint8_t> encodePng() const;
    /// Straight-alpha RGBA bytes, rows from the top, for a picture that the game paints by
    /// blending bytes: where it is clear its colour is the one of `under` (an opaque picture of
    /// the same size) instead of Cairo's black, and faint pixels take the colour they show over
    /// `under`, so strokes that fade it in or out never pass through grey.
    std::vector<uint8_t> rgbaOver(const Canvas& under) const;
    /// Paint another canvas onto this one with its top-left corner at (x, y).
    void paste(const Canvas& other, double x, double y, double alpha = 1.0);

private:
    void release();

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace assetgen
