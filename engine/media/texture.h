// A texture: an RGBA8 picture in memory plus whatever a renderer backend keeps for it.
// The pixels stay on the CPU side, so the software renderer can sample them and the
// painting engine can change a part of them; backends upload the dirty rectangle lazily.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/media/image.h"

namespace eng {

/// Per-backend data attached to a texture (for example a GPU texture); destroyed with it.
class TextureBackendData {
public:
    virtual ~TextureBackendData() = default;
};

/// What one row of a picture holds in alpha, so a rasteriser can skip or copy it.
struct RowAlpha {
    int32_t first = 0, last = -1;            // the first and last column that is not fully transparent
    int32_t solidFirst = 0, solidLast = -1;  // the longest run of fully opaque columns
    bool opaque = false;                     // every texel of the row is fully opaque
};

/// Per row of a picture, one bit for each group of eight texels (columns 8g to 8g + 7, the last
/// group cut at the edge): set in `clear` when every texel of the group is fully transparent,
/// in `opaque` when every one is fully opaque. Row y's bits start at word y * words.
struct TexelGroups {
    const uint64_t* clear = nullptr;
    const uint64_t* opaque = nullptr;
    int words = 0;  // per row
};

/// Integer pixel rectangle, origin top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    /// Smallest rectangle holding both (an empty one is ignored).
    PixelRect unionWith(const PixelRect& o) const;
};

class Texture2D : public Ref {
public:
    /// A texture holding a copy of the picture; null for an empty picture.
    static Texture2D* createWithImage(const Image& image);
    /// A texture taking over the picture's pixels; null for an empty picture.
    static Texture2D* createWithImage(Image&& image);
    /// A texture showing pixels it does not own (a painting canvas), so painting them in place
    /// needs no copy: the owner reports what it changed with updateRegion from those same pixels
    /// (nothing is copied when source and target coincide), and calls keepOwnCopy before it
    /// replaces or frees them. Null for an empty picture.
    static Texture2D* createSharing(Image& pixels);
    /// Copies shared pixels into the texture's own picture: from now on it shows them as they
    /// are, whatever their owner does. Does nothing for a texture with its own pixels.
    void keepOwnCopy();

    int getPixelsWide() const { return pixels().width; }
    int getPixelsHigh() const { return pixels().height; }
    /// Size in points (one point per pixel).
    Size getContentSize() const { return {float(pixels().width), float(pixels().height)}; }
    /// The pixels (RGBA8, rows top-down).
    const Image& getImage() const { return pixels(); }

    /// Replaces the whole picture (the size may change); marks everything dirty.
    void replaceImage(const Image& image);
    /// The same, taking over the picture's pixels.
    void replaceImage(Image&& image);
    /// Copies a rectangle of RGBA8 rows (stride in bytes) into the texture at (x, y), clipped
    /// to the texture, and marks that rectangle dirty.
    void updateRegion(int x, int y, int width, int height, const uint8_t* rgba, size_t stride);

    /// The rectangle changed since the backend last uploaded, and clearing it after upload.
    PixelRect getDirtyRect() const { return dirty_; }
    void clearDirtyRect() { dirty_ = {}; }
    /// Counts every change, so a backend can tell that its copy is stale.
    uint64_t getVersion() const { return version_; }
    /// One alpha summary per row, brought up to date with the pixels on the way (only the
    /// changed rows are looked at again). Call it on the engine thread.
    const std::vector<RowAlpha>& getRowAlpha() const;
    /// Whether every texel is fully opaque (with the summaries up to date: call getRowAlpha first).
    bool isOpaque() const { return opaque_; }
    /// The rows' texel group bits, brought up to date with the summaries by getRowAlpha.
    TexelGroups getTexelGroups() const { return {clearGroups_.data(), opaqueGroups_.data(), groupWords_}; }

    /// A number no other texture of this run carries (addresses are reused, ids are not).
    uint64_t getUniqueId() const { return uniqueId_; }

    /// The cache path this texture was loaded from ("" when built in memory).
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    TextureBackendData* getBackendData() const { return backend_.get(); }
    void setBackendData(std::unique_ptr<TextureBackendData> data) { backend_ = std::move(data); }

    Texture2D();

private:
    const Image& pixels() const { return shared_ ? *shared_ : image_; }
    Image& pixels() { return shared_ ? *shared_ : image_; }

    Image image_;
    Image* shared_ = nullptr;  // pixels shown but not owned (createSharing), or null
    uint64_t uniqueId_ = 0;
    mutable std::vector<RowAlpha> rowAlpha_;
    mutable std::vector<uint64_t> clearGroups_, opaqueGroups_;  // TexelGroups, groupWords_ per row
    mutable int groupWords_ = 0;
    mutable bool opaque_ = false;
    mutable int alphaStaleFrom_ = 0, alphaStaleTo_ = 0;  // rows [from, to) whose summary is out of date
    PixelRect dirty_;
    uint64_t version_ = 0;
    std::string path_;
    std::unique_ptr<TextureBackendData> backend_;
};

}  // namespace eng
