// The painter: turns touch moves over a sprite into brush strokes (painting/stroke.h) and
// paints them onto the sprite's canvas picture with one of the three rules
// (painting/paint_rules.h), then shows the result. It keeps two picture caches, canvases and
// targets, each loaded once per file name, so strokes build up on a canvas until a step
// reloads it. The game's painter is MivoDrawManager (painting/mivo_draw_manager.h); tests and
// benchmarks build their own.
//
// A painting drag is onDrawBegan at its start, one onDrawImage per touch move and onDrawEnd.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "painting/draw_types.h"
#include "painting/stroke.h"

namespace eng {
class Sprite;
}

namespace painting {

class Painter {
public:
    /// An empty painter: no pictures cached, no stroke.
    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Starts a painting drag at a world-space point.
    void onDrawBegan(eng::Vec2 point) { lastPoint = point; }
    /// Paints one stroke on the sprite from the previous touch point to this world-space point:
    /// the canvas initFile moves towards the target drawFile under a brush of the given radius
    /// with the given rule; isAuto also fills the gap between the two points. Null sprite: nothing.
    void onDrawImage(eng::Sprite* sprite, eng::Vec2 point, std::string_view initFile,
                     std::string_view drawFile, DRAWTYPE type, int radius, bool isAuto);
    /// Ends a painting drag (nothing to do: the painting stays on the canvas).
    void onDrawEnd() {}

    /// Reloads every cached canvas of this file, undoing its painting. Sprites showing it keep
    /// their picture until their next stroke.
    void onClearDrawImage(const std::string& file) { onDrawImageAll(file, file); }
    /// Replaces every cached canvas of file, in place, by the picture in otherFile; the canvas
    /// keeps file as its name.
    void onDrawImageAll(const std::string& file, const std::string& otherFile);

    /// The canvas loaded from file, loaded and cached on first use (empty when it cannot be loaded).
    eng::Image* getInitImageIcon(std::string_view file) { return findOrLoad(initIcons, file).image.get(); }
    /// The target loaded from file, loaded and cached on first use (empty when it cannot be loaded).
    eng::Image* getDrawImageIcon(std::string_view file) { return findOrLoad(drawIcons, file).image.get(); }

    // --- the stroke's brush and pictures -----------------------------------------------------
    eng::Image* getInitImage() const { return initImage; }
    void setInitImage(eng::Image* image) { initImage = image; }
    eng::Image* getDrawImage() const { return drawImage; }
    void setDrawImage(eng::Image* image) { drawImage = image; }
    bool getIsAuto() const { return stroke.brush.isAuto; }
    void setIsAuto(bool isAuto) { stroke.brush.isAuto = isAuto; }
    int32_t getRadius() const { return stroke.brush.radius; }
    void setRadius(int32_t radius) { stroke.brush.radius = radius; }
    DRAWTYPE getDrawType() const { return stroke.brush.type; }
    void setDrawType(DRAWTYPE type) { stroke.brush.type = type; }

    // --- stroke geometry (sprite space) and the rules, on the current pictures ---------------
    void decodePointVector(eng::Vec2 p) { addCircleFootprint(stroke, p); }
    void decodeLineVector(eng::Vec2 p, bool vertical) { addStripFootprint(stroke, p, vertical); }
    void onDecodeDrawImage(eng::Vec2 from, eng::Vec2 to) { traceStroke(stroke, from, to); }
    void drawCopyData() { paintWith(DRAW_COPY); }
    void drawCoverData() { paintWith(DRAW_COVER); }
    void drawClearData() { paintWith(DRAW_CLEAR); }

    // --- inspection --------------------------------------------------------------------------
    /// Footprints of the stroke being painted (empty between strokes).
    const std::vector<DrawRect>& getDrawRects() const { return stroke.footprints; }
    /// Cached canvases and targets, in loading order.
    const std::vector<DrawImageIcon>& getInitIcons() const { return initIcons; }
    const std::vector<DrawImageIcon>& getDrawIcons() const { return drawIcons; }
    /// Whether the last painting pass wrote at least one pixel.
    bool isChanged() const { return changed; }
    /// The previous touch point of the drag, in world space.
    eng::Vec2 getLastPoint() const { return lastPoint; }

private:
    /// The cache entry for file, loading it on first use.
    /// (A file name written where it is painted costs no string once the picture is cached.)
    static DrawImageIcon& findOrLoad(std::vector<DrawImageIcon>& icons, std::string_view file);
    /// Paints the footprints with a rule on the current pictures and notes what it wrote.
    void paintWith(DRAWTYPE rule);
    /// Puts the canvas of the stroke just painted on the sprite, uploading only what changed.
    void showCanvas(eng::Sprite* sprite, DrawImageIcon& canvasIcon);

    Stroke stroke;
    std::vector<DrawImageIcon> initIcons;
    std::vector<DrawImageIcon> drawIcons;
    bool changed = false;
    eng::PixelRect written;  // by the last pass, in picture pixels
    eng::Image* initImage = nullptr;
    eng::Image* drawImage = nullptr;
    eng::Vec2 lastPoint;
    // The last mismatched pair reported, so a drag over it logs once, not on every move.
    const eng::Image* reportedCanvas = nullptr;
    const eng::Image* reportedTarget = nullptr;
};

}  // namespace painting
