/*
 * Draws a progress bar as one quad over the left share of a sprite's picture. setPercent only
 * stores an in-range number and draw works out the width from it on each call, so percent and
 * picture can be set in either order.
 */
#include "engine/ui/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/renderer.h"
#include "engine/media/texture.h"

namespace eng {

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* bar = make<LoadingBar>();
    if (!bar) return nullptr;
    if (!file.empty()) bar->setTexture(file);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    // NaN is caught first: it compares false with both bounds, so clamp would hand it back
    // unchanged.
    percent_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    const Texture2D* texture = getTexture();
    const Rect& rect = getTextureRect();
    const float shown = rect.size.width * percent_ / 100.0f;
    if (!texture || shown <= 0 || rect.size.height <= 0) return;
    // The left part of the picture, drawn where a whole sprite would put it.
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    // Cutting u by the same share as the width keeps the picture unstretched: at 25 percent, a
    // 200-wide rectangle at x 40 shows texels 40 to 90.
    const float u0 = rect.origin.x / tw, u1 = (rect.origin.x + shown) / tw;
    const float v0 = rect.origin.y / th, v1 = (rect.origin.y + rect.size.height) / th;  // v0 = top
    const Color4B c{state.color.r, state.color.g, state.color.b, state.opacity};
    const AffineTransform& t = state.transform;
    const Vertex quad[4] = {{t.apply({0, 0}), c, {u0, v1}}, {t.apply({shown, 0}), c, {u1, v1}},
                            {t.apply({0, rect.size.height}), c, {u0, v0}},
                            {t.apply({shown, rect.size.height}), c, {u1, v0}}};
    renderer.drawQuad(texture, quad, getBlendFunc());
}

}  // namespace eng
