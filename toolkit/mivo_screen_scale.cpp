/*
 * Turns the engine's current window size into scale factors for the 768 x 1024 canvas and its
 * 680-wide variant, and reads scale, visibility and position off a node's parents. The width and
 * height ratios are the base from which the big and small factors pick, and all of them ask
 * winSize() again, so no result is cached.
 */
#include "toolkit/mivo_screen_scale.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace {
constexpr float kCanvasWidth = 768, kNarrowCanvasWidth = 680, kCanvasHeight = 1024;
}  // namespace

eng::Size MivoScreenScale::winSize() const { return engine_->director().getWinSize(); }

// A 1080 x 1920 window has ratios of about 1.41 and 1.875: the big scale is 1.875, the small one
// 1.41.
float MivoScreenScale::getScreenBigScale() const { return std::max(getScreenFullScaleX(), getScreenFullScaleY()); }
float MivoScreenScale::getScreenSmallScale() const { return std::min(getScreenFullScaleX(), getScreenFullScaleY()); }
float MivoScreenScale::getScreenFullScaleX() const { return winSize().width / kCanvasWidth; }
float MivoScreenScale::getScreenFullScaleY() const { return winSize().height / kCanvasHeight; }

float MivoScreenScale::getScreenBigScale680_1024() const {
    return std::max(getScreenFullScaleX680_1024(), getScreenFullScaleY680_1024());
}
float MivoScreenScale::getScreenSmallScale680_1024() const {
    return std::min(getScreenFullScaleX680_1024(), getScreenFullScaleY680_1024());
}
float MivoScreenScale::getScreenFullScaleX680_1024() const { return winSize().width / kNarrowCanvasWidth; }
float MivoScreenScale::getScreenFullScaleY680_1024() const { return winSize().height / kCanvasHeight; }

float MivoScreenScale::getScreenNodeScaleX(const eng::Node* node) {
    float scale = 1;
    for (const eng::Node* n = node; n; n = n->getParent()) scale *= n->getScaleX();
    return scale;
}

float MivoScreenScale::getScreenNodeScaleY(const eng::Node* node) {
    float scale = 1;
    for (const eng::Node* n = node; n; n = n->getParent()) scale *= n->getScaleY();
    return scale;
}

bool MivoScreenScale::getScreenNodeVisible(const eng::Node* node) {
    // A null node counts as not visible, a node without a parent as visible.
    if (!node) return false;
    for (const eng::Node* n = node->getParent(); n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

eng::Vec2 MivoScreenScale::getScreenNodeWorldPosition(const eng::Node* node) {
    // Needs a non-null node, unlike the helpers above.
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

bool MivoScreenScale::getOffsetMoveUp() const {
    const eng::Size win = winSize();
    // The width test keeps a window without a size from dividing by zero.
    return win.width > 0 && win.height / win.width >= 1.5f;
}
