/*
 * Lays text out with a bitmap font and draws it as one textured quad per visible glyph. setFont
 * fetches the shared font data and its page pictures, setString turns the text into placed quads
 * and sets the content size, and draw maps those quads through the node's transform. The layout is
 * kept between frames and is rebuilt by setString alone.
 */
#include "engine/media/label.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/media/font_cache.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/platform/log.h"

namespace eng {
Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() = default;

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text) {
    Label* label = make<Label>();
    if (!label) return nullptr;
    // The font has to come first: setString lays out with it, and setFont does not lay out again.
    label->setFont(fntFile);
    label->setString(text);
    return label;
}

void Label::setFont(const std::string& fntFile) {
    fontFile_ = fntFile;
    font_ = engine().fonts().get(fntFile);
    // Cleared before the font check, so a font that fails to load leaves no pictures of the former
    // one.
    pages_.clear();
    if (!font_) return;
    int lastPage = -1;
    for (const auto& [id, file] : font_->pages) lastPage = std::max(lastPage, id);
    // Sized by the highest id, not the number of pages: ids 0 and 3 give four slots, with 1 and 2
    // left null. A font without pages gives none.
    pages_.resize(lastPage < 0 ? 0 : size_t(lastPage) + 1);
    for (const auto& [id, file] : font_->pages)
        if (id >= 0) pages_[size_t(id)] = engine().textures().addImage(file);
}

void Label::setString(const std::string& text) {
    text_ = text;
    // Laid out into the kept buffers: a clock or a score rewritten every tick allocates nothing.
    decodeUtf8(text_, codepoints_);
    if (font_) layoutText(*font_, codepoints_, layout_);
    else layout_ = BMFontLayout{};
    setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const Color4B color{state.color.r, state.color.g, state.color.b, state.opacity};
    const AffineTransform& t = state.transform;
    for (const BMFontQuad& q : layout_.quads) {
        if (q.source.size.width <= 0 || q.source.size.height <= 0) continue;  // spaces
        // A glyph whose page picture is missing is left out; the rest of the text still draws.
        if (q.page < 0 || size_t(q.page) >= pages_.size() || !pages_[size_t(q.page)]) continue;
        const Texture2D* texture = pages_[size_t(q.page)].get();
        const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
        const float u0 = q.source.getMinX() / tw, u1 = q.source.getMaxX() / tw;
        const float v0 = q.source.getMinY() / th, v1 = q.source.getMaxY() / th;  // v0 = top
        const float x0 = q.dest.getMinX(), x1 = q.dest.getMaxX(), y0 = q.dest.getMinY(), y1 = q.dest.getMaxY();
        // Corners run bottom-left, bottom-right, top-left, top-right. The bottom ones take v1
        // because picture rows count downwards while label space counts upwards.
        const Vertex quad[4] = {{t.apply({x0, y0}), color, {u0, v1}}, {t.apply({x1, y0}), color, {u1, v1}},
                                {t.apply({x0, y1}), color, {u0, v0}}, {t.apply({x1, y1}), color, {u1, v0}}};
        renderer.drawQuad(texture, quad, blend_);
    }
}

}  // namespace eng
