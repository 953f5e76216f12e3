// Fitting the game's design canvas to the window. Every screen is authored on a 768 x 1024 (or,
// for narrower screens such as dialogs, 680 x 1024) canvas; the factors below scale it to the
// window of the engine they were made for. They live below the scene switcher
// (MivoScreenManager, which offers them too) so the toolkit's tools and effects can scale
// themselves: a node makes one from its engine, MivoScreenScale(engine()).
#pragma once

#include "engine/core/math.h"

namespace eng {
class Engine;
class Node;
}

class MivoScreenScale {
public:
    /// The factors of the engine's window, read at each call (the window may be resized).
    explicit MivoScreenScale(eng::Engine& engine) : engine_(&engine) {}

    // W, H: the window size.
    /// max(W / 768, H / 1024): the canvas covers the window, cropped on one axis.
    float getScreenBigScale() const;
    /// min(W / 768, H / 1024): the canvas fits inside the window.
    float getScreenSmallScale() const;
    /// W / 768 and H / 1024: the canvas stretched to the window on one axis.
    float getScreenFullScaleX() const;
    float getScreenFullScaleY() const;
    /// The same four on the 680 x 1024 canvas.
    float getScreenBigScale680_1024() const;
    float getScreenSmallScale680_1024() const;
    float getScreenFullScaleX680_1024() const;
    float getScreenFullScaleY680_1024() const;
    /// The node's effective x (y) scale on screen: its own times every ancestor's.
    static float getScreenNodeScaleX(const eng::Node* node);
    static float getScreenNodeScaleY(const eng::Node* node);
    /// True when every ancestor of node (not node itself) is visible.
    static bool getScreenNodeVisible(const eng::Node* node);
    /// Where node sits in world space: its position seen from its parent (its own position
    /// when it has none).
    static eng::Vec2 getScreenNodeWorldPosition(const eng::Node* node);
    /// True on a tall phone (H / W >= 1.5); views move content up there.
    bool getOffsetMoveUp() const;

private:
    eng::Size winSize() const;

    eng::Engine* engine_;
};
