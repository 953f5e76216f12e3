/*
 * Owns a Cairo surface and its context as one movable picture, and turns the finished pixels into
 * PNG bytes or straight-alpha RGBA. Drawing goes through the context; both readers flush the
 * surface first, so pending drawing reaches the pixels. rgbaOver also needs a second picture,
 * whose colour fills in where this one is clear or faint.
 */
#include "tools/assetgen/canvas.h"

#include <stdexcept>
#include <utility>

namespace assetgen {

// cairo_create needs the finished surface, so surface_ must stay declared before cr_ in the class,
// as members are initialised in declaration order.
Canvas::Canvas(int w, int h)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)),
      width_(w), height_(h) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() { release(); }

// The source is left with null handles, which release() skips, so its destructor frees nothing
// twice.
Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_), height_(other.height_) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

// Nulling the handles makes a second call harmless.
void Canvas::release() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

std::vector<uint8_t> Canvas::encodePng() const {
    std::vector<uint8_t> bytes;
    cairo_surface_flush(surface_);
    cairo_surface_write_to_png_stream(
        surface_,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo delivers the PNG in pieces, so each call appends to the vector passed as
            // closure.
            auto* out = static_cast<std::vector<uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return bytes;
}

namespace {

/// Below this alpha an un-premultiplied colour is too coarse to trust (a pixel of alpha 1 is black or white).
constexpr uint32_t kSureAlpha = 16;

/// One straight colour channel from premultiplied `c` at alpha `a`, with `u` the colour beneath.
uint8_t straightChannel(uint32_t c, uint32_t a, uint32_t u) {
    // Rounded division: c 50 at alpha 100 gives (12750 + 50) / 100 = 128. Premultiplied c never
    // exceeds a, so the result stays within 255.
    if (a >= kSureAlpha) return uint8_t((c * 255 + a / 2) / a);
    // Composites over u instead of dividing, so alpha 0 is no division by zero and yields exactly
    // u. With c 8, a 10 and u 200 the result is 8 + 192 = 200.
    return uint8_t(c + (u * (255 - a) + 127) / 255);
}

}  // namespace

std::vector<uint8_t> Canvas::rgbaOver(const Canvas& under) const {
    if (under.width_ != width_ || under.height_ != height_) {
        throw std::invalid_argument("the picture under an overlay must have the overlay's size");
    }
    cairo_surface_flush(surface_);
    cairo_surface_flush(under.surface_);
    const unsigned char* top = cairo_image_surface_get_data(surface_);
    const unsigned char* below = cairo_image_surface_get_data(under.surface_);
    const int topStride = cairo_image_surface_get_stride(surface_);
    const int belowStride = cairo_image_surface_get_stride(under.surface_);
    std::vector<uint8_t> rgba(size_t(width_) * size_t(height_) * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < height_; ++y) {
        // Rows are found by stride, since Cairo may pad them beyond width x 4 bytes.
        const auto* t = reinterpret_cast<const uint32_t*>(top + size_t(y) * topStride);
        const auto* b = reinterpret_cast<const uint32_t*>(below + size_t(y) * belowStride);
        for (int x = 0; x < width_; ++x, out += 4) {
            const uint32_t a = t[x] >> 24;  // ARGB32: one native-endian word, premultiplied
            for (int k = 0; k < 3; ++k) {
                const int shift = 16 - 8 * k;  // red, green, blue
                out[k] = straightChannel((t[x] >> shift) & 0xff, a, (b[x] >> shift) & 0xff);
            }
            out[3] = uint8_t(a);
        }
    }
    return rgba;
}

void Canvas::paste(const Canvas& other, double x, double y, double alpha) {
    // The save and restore keep the pasted surface from staying behind as this context's source.
    cairo_save(cr_);
    cairo_set_source_surface(cr_, other.surface_, x, y);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

}  // namespace assetgen
