// The painting engine: turns touch moves over a sprite into brush footprints and paints them
// onto the sprite's canvas picture with one of the three rules, then shows the result.
//
// A painting drag is onDrawBegan at its start, one onDrawImage per touch move and onDrawEnd.
// Canvases keep their painting across strokes and drags until onClearDrawImage or
// onDrawImageAll reloads them.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "painting/mivo_draw_copy_manager.h"

namespace eng {
class Sprite;
}

class MivoDrawManager : public MivoDrawCopyManager {
public:
    /// The engine, created empty on first use and never freed.
    static MivoDrawManager* getInstance();

    /// Starts a painting drag at a world-space point.
    void onDrawBegan(eng::Vec2 point);
    /// Paints one stroke on the sprite from the previous touch point to this world-space point:
    /// the canvas initFile moves towards the target drawFile under a brush of the given radius
    /// with the given rule; isAuto also fills the gap between the two points. Null sprite: nothing.
    void onDrawImage(eng::Sprite* sprite, eng::Vec2 point, const std::string& initFile,
                     const std::string& drawFile, DRAWTYPE type, int radius, bool isAuto);
    /// Ends a painting drag (nothing to do: the painting stays on the canvas).
    void onDrawEnd();

    /// Reloads every cached canvas of this file, undoing its painting. Sprites showing it keep
    /// their picture until their next stroke.
    void onClearDrawImage(const std::string& file);
    /// Replaces every cached canvas of file, in place, by the picture in otherFile; the canvas
    /// keeps file as its name.
    void onDrawImageAll(const std::string& file, const std::string& otherFile);

    // --- stroke geometry (sprite space) ------------------------------------------------------
    /// Appends the brush circle at p to drawRects.
    void decodePointVector(eng::Vec2 p);
    /// Appends a thin strip through p across the motion: a column when the motion runs mostly
    /// along x (vertical false), a row when it runs mostly along y. Copy strips are 11 pixels
    /// thick, the others one pixel.
    void decodeLineVector(eng::Vec2 p, bool vertical);
    /// Appends the circle at to, then with isAuto one strip per pixel step from from to to.
    void onDecodeDrawImage(eng::Vec2 from, eng::Vec2 to);

    /// The previous touch point of the drag, in world space.
    eng::Vec2 getLastPoint() const { return lastPoint; }

    /// For tests only: forgets every cached picture and texture and returns to the state of
    /// first use. Pictures handed out before become invalid.
    void resetForTests();

protected:
    MivoDrawManager() = default;
    ~MivoDrawManager() = default;

private:
    /// Puts the canvas of the stroke just painted on the sprite, uploading only what changed.
    void showCanvas(eng::Sprite* sprite, DrawImageIcon& canvasIcon);

    eng::Vec2 lastPoint;
};
