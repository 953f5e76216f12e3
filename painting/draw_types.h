// Value types of the painting engine: the painting rules, one brush footprint, one cached picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/media/image.h"
#include "engine/media/texture.h"

/// How the canvas moves towards the target under the brush.
enum DRAWTYPE : int32_t {
    DRAW_COPY = 0,   // canvas := target
    DRAW_COVER = 1,  // cross-fade, full weight at the brush centre, none at its edge
    DRAW_CLEAR = 2,  // 40 % of the way towards the target on every pass
};

/// One brush footprint in sprite space (origin bottom-left, one unit per picture pixel).
struct DrawRect {
    int32_t minX = 0;      // left column, inclusive
    int32_t maxX = 0;      // right column, inclusive
    int32_t minY = 0;      // bottom row, inclusive
    int32_t maxY = 0;      // top row, inclusive
    int32_t centerX = 0;   // column of the footprint's centre
    int32_t centerY = 0;   // row of the footprint's centre
    bool isCircle = false; // only pixels strictly inside the brush circle count

    bool operator==(const DrawRect&) const = default;
};

/// A cached picture and the file it was loaded from. The picture lives as long as the cache,
/// at a stable address, so strokes can keep pointing at it.
struct DrawImageIcon {
    std::string fileName;
    std::unique_ptr<eng::Image> image;
    /// Canvases only: the texture that shows this canvas on the sprites painted with it. It
    /// shares the canvas's pixels, so a stroke is shown without copying them.
    eng::RefPtr<eng::Texture2D> texture;

    DrawImageIcon(std::string file, std::unique_ptr<eng::Image> picture)
        : fileName(std::move(file)), image(std::move(picture)) {}
    DrawImageIcon(DrawImageIcon&&) = default;
    DrawImageIcon& operator=(DrawImageIcon&&) = default;
    /// Sprites may outlive the cache: the texture keeps the canvas as it was.
    ~DrawImageIcon() { releaseTexture(); }

    /// Lets the texture go with its own copy of the canvas, so sprites showing it keep their
    /// look while the canvas is reloaded or freed.
    void releaseTexture() {
        if (texture) texture->keepOwnCopy();
        texture = {};
    }
};
