// Fitting the game's design canvas to the window. Every screen is authored on a 768 x 1024 (or,
// for narrower screens such as dialogs, 680 x 1024) canvas; the factors below scale it to the
// window the director reports. They live below the scene switcher (MivoScreenManager, which
// offers them too) so the toolkit's tools and effects can scale themselves.
#pragma once

#include "engine/core/math.h"

namespace eng {
class Node;
}

class MivoScreenScale {
public:
    // W, H: the window size.
    /// max(W / 768, H / 1024): the canvas covers the window, cropped on one axis.
    static float getScreenBigScale();
    /// min(W / 768, H / 1024): the canvas fits inside the window.
    static float getScreenSmallScale();
    /// W / 768 and H / 1024: the canvas stretched to the window on one axis.
    static float getScreenFullScaleX();
    static float getScreenFullScaleY();
    /// The same four on the 680 x 1024 canvas.
    static float getScreenBigScale680_1024();
    static float getScreenSmallScale680_1024();
    static float getScreenFullScaleX680_1024();
    static float getScreenFullScaleY680_1024();
    /// The node's effective x (y) scale on screen: its own times every ancestor's.
    static float getScreenNodeScaleX(const eng::Node* node);
    static float getScreenNodeScaleY(const eng::Node* node);
    /// True when every ancestor of node (not node itself) is visible.
    static bool getScreenNodeVisible(const eng::Node* node);
    /// Where node sits in world space: its position seen from its parent (its own position
    /// when it has none).
    static eng::Vec2 getScreenNodeWorldPosition(const eng::Node* node);
    /// True on a tall phone (H / W >= 1.5); views move content up there.
    static bool getOffsetMoveUp();
};
