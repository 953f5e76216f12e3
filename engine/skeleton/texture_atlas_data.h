// Texture-atlas data as read from a "…_tex.json" file: named rectangles in one picture.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// One picture inside the atlas. Pixel units, origin at the picture's top-left.
struct SubTexture {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;  // the stored (possibly trimmed) rectangle
    // The untrimmed frame: the stored rectangle sits at (-frameX, -frameY) inside it.
    // Without trimming the frame equals the stored rectangle.
    float frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    bool rotated = false;  // stored turned 90° clockwise

    /// The stored rectangle in the atlas picture.
    Rect rect() const { return {x, y, width, height}; }
    /// The size of the untrimmed picture.
    Size frameSize() const { return {frameWidth, frameHeight}; }
};

struct TextureAtlasData {
    std::string name;
    std::string imagePath;  // relative to the atlas file's folder
    float width = 0, height = 0;  // 0 when the file does not say
    std::vector<SubTexture> subTextures;

    /// The named picture, or null.
    const SubTexture* find(const std::string& name) const;
};

}  // namespace eng
