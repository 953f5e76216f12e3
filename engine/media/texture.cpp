/*
 * Keeps a texture's pixels on the CPU and tracks what changed in them. Pixels are either the
 * texture's own or borrowed from an owner, and the methods reach them through pixels() in both
 * cases. Replacing or updating them widens the dirty rectangle for the backend, raises the version
 * and marks rows whose alpha summaries are stale. getRowAlpha later recomputes just those rows, so
 * the row, group and whole-texture opacity answers are current only after it has run.
 */
#include "engine/media/texture.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace eng {
namespace {

// Incremented before use, so the first texture gets 1. The counter is not synchronised: create
// textures on one thread.
uint64_t gLastTextureId = 0;

PixelRect wholeImage(const Image& image) { return {0, 0, image.width, image.height}; }

/// The alpha summary of one row of RGBA texels. The ends are found by scanning in from each
/// side; opacity is one AND over whole texels, which the compiler turns into vector code.
RowAlpha summariseRow(const uint8_t* texels, int width) {
    RowAlpha row;
    int first = 0;
    while (first < width && texels[size_t(first) * 4 + 3] == 0) ++first;
    // In a fully transparent row, first stays 0 and last -1, so the run search below does not
    // execute. Otherwise a visible texel exists, and the scan from the right needs no bounds
    // check.
    if (first < width) {
        int last = width - 1;
        while (texels[size_t(last) * 4 + 3] == 0) --last;
        row.first = first;
        row.last = last;
    }
    uint32_t all = ~0u;
    for (int x = 0; x < width; ++x) {
        uint32_t texel;
        std::memcpy(&texel, texels + size_t(x) * 4, 4);
        all &= texel;
    }
    uint8_t bytes[4];
    std::memcpy(bytes, &all, 4);  // byte 3 is alpha whatever the byte order
    row.opaque = bytes[3] == 255;
    if (row.opaque) {
        row.solidFirst = 0;
        row.solidLast = width - 1;
        return row;
    }
    for (int x = row.first; x <= row.last;) {
        if (texels[size_t(x) * 4 + 3] != 255) {
            ++x;
            continue;
        }
        const int start = x;
        while (x <= row.last && texels[size_t(x) * 4 + 3] == 255) ++x;
        // Strictly longer, so the leftmost of equal runs wins. Alphas 0, 255, 255, 128, 255, 0
        // give first 1, last 4 and the solid run 1 to 2; the later run of one does not replace it.
        if (x - start > row.solidLast - row.solidFirst + 1) {
            row.solidFirst = start;
            row.solidLast = x - 1;
        }
    }
    return row;
}

/// One row's texel group bits (TexelGroups): an AND and an OR of each group's alpha bytes.
void summariseGroups(const uint8_t* texels, int width, uint64_t* clear, uint64_t* opaque, int words) {
    std::fill(clear, clear + words, 0);
    std::fill(opaque, opaque + words, 0);
    for (int g = 0, x = 0; x < width; ++g, x += 8) {
        unsigned all = 255, any = 0;
        for (int k = x, end = std::min(width, x + 8); k < end; ++k) {
            all &= texels[size_t(k) * 4 + 3];
            any |= texels[size_t(k) * 4 + 3];
        }
        // Group 70 (columns 560 to 567) is bit 6 of word 1. A group with mixed alpha sets neither
        // bit.
        const uint64_t bit = uint64_t(1) << (g & 63);
        if (any == 0) clear[g >> 6] |= bit;
        if (all == 255) opaque[g >> 6] |= bit;
    }
}

Texture2D* createFrom(Image&& image) {
    if (image.empty()) return nullptr;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) return nullptr;
    texture->replaceImage(std::move(image));
    texture->autorelease();
    return texture;
}

}  // namespace

PixelRect PixelRect::unionWith(const PixelRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    // The result also covers the space between the two: {0, 0, 4, 4} and {10, 2, 2, 2} give {0, 0,
    // 12, 4}.
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

Texture2D::Texture2D() : uniqueId_(++gLastTextureId) {}

Texture2D* Texture2D::createWithImage(const Image& image) {
    if (image.empty()) return nullptr;
    return createFrom(Image(image));
}

Texture2D* Texture2D::createWithImage(Image&& image) { return createFrom(std::move(image)); }

Texture2D* Texture2D::createSharing(Image& pixels) {
    if (pixels.empty()) return nullptr;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) return nullptr;
    // Only the address is kept, so the Image object itself must stay where it is until keepOwnCopy
    // or replaceImage ends the sharing.
    texture->shared_ = &pixels;
    texture->dirty_ = wholeImage(pixels);
    texture->alphaStaleTo_ = pixels.height;
    texture->autorelease();
    return texture;
}

// The picture looks the same before and after, so the dirty rectangle, version and alpha summaries
// remain as they were.
void Texture2D::keepOwnCopy() {
    if (!shared_) return;
    image_ = *shared_;
    shared_ = nullptr;
}

// The copy is complete before the old pixels go, so the texture's own image may be passed in.
void Texture2D::replaceImage(const Image& image) { replaceImage(Image(image)); }

void Texture2D::replaceImage(Image&& image) {
    shared_ = nullptr;
    image_ = std::move(image);
    dirty_ = wholeImage(image_);
    ++version_;
    alphaStaleFrom_ = 0;
    alphaStaleTo_ = image_.height;
}

void Texture2D::updateRegion(int x, int y, int width, int height, const uint8_t* rgba, size_t stride) {
    Image& picture = pixels();
    if (!rgba || picture.empty()) return;
    // Clip to the texture, moving the source start by the part cut off at the top and left.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, picture.width), y1 = std::min(y + height, picture.height);
    if (x0 >= x1 || y0 >= y1) return;
    // With x = -2 and width 5, columns 0 to 2 are written and the source starts 8 bytes into its
    // row.
    const uint8_t* source = rgba + size_t(y0 - y) * stride + size_t(x0 - x) * 4;
    const size_t rowBytes = size_t(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row, source += stride) {
        uint8_t* target = picture.at(x0, row);
        // An owner that painted shared pixels in place passes the same address, leaving nothing to
        // copy; the bookkeeping below is still needed.
        if (target != source) std::memmove(target, source, rowBytes);
    }
    dirty_ = dirty_.unionWith({x0, y0, x1 - x0, y1 - y0});
    ++version_;
    // An empty range is replaced, not merged, because its leftover 0 would pull the start up to
    // row 0. Merging keeps one span: rows [2, 4) and [10, 12) become [2, 12).
    if (alphaStaleFrom_ >= alphaStaleTo_) {
        alphaStaleFrom_ = y0;
        alphaStaleTo_ = y1;
    } else {
        alphaStaleFrom_ = std::min(alphaStaleFrom_, y0);
        alphaStaleTo_ = std::max(alphaStaleTo_, y1);
    }
}

const std::vector<RowAlpha>& Texture2D::getRowAlpha() const {
    const Image& picture = pixels();
    // One word covers 64 groups of 8 texels, or 512 columns, rounded up: a width of 600 needs 2
    // words.
    const int words = (std::max(picture.width, 0) + 511) / 512;
    if (rowAlpha_.size() != size_t(std::max(picture.height, 0)) || words != groupWords_) {
        rowAlpha_.assign(size_t(std::max(picture.height, 0)), RowAlpha{});
        groupWords_ = words;
        clearGroups_.assign(rowAlpha_.size() * size_t(words), 0);
        opaqueGroups_.assign(rowAlpha_.size() * size_t(words), 0);
        alphaStaleFrom_ = 0;
        alphaStaleTo_ = picture.height;
    }
    // Reading rows would run past the buffer if its size did not match the dimensions. The stale
    // range is kept for a later call.
    if (picture.pixels.size() != size_t(picture.width) * picture.height * 4) return rowAlpha_;
    if (alphaStaleFrom_ >= alphaStaleTo_) return rowAlpha_;
    for (int y = alphaStaleFrom_; y < alphaStaleTo_; ++y) {
        rowAlpha_[size_t(y)] = summariseRow(picture.at(0, y), picture.width);
        const size_t at = size_t(y) * size_t(words);
        summariseGroups(picture.at(0, y), picture.width, clearGroups_.data() + at, opaqueGroups_.data() + at, words);
    }
    alphaStaleFrom_ = alphaStaleTo_ = 0;
    // One changed row can turn the whole answer either way, so this checks all rows, including
    // those not recomputed.
    opaque_ = !rowAlpha_.empty() && std::all_of(rowAlpha_.begin(), rowAlpha_.end(), [](const RowAlpha& r) { return r.opaque; });
    return rowAlpha_;
}

}  // namespace eng
