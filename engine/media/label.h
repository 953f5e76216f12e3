// A text drawn with a bitmap font (AngelCode BMFont ".fnt"): one textured quad per glyph
// from the font's page pictures. Its content size is the laid-out text block; lines are
// left-aligned. Fonts are parsed once and shared by every label using them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/renderer.h"
#include "engine/media/bmfont.h"
#include "engine/media/texture.h"

namespace eng {

class Label : public Node {
public:
    /// A label of a bitmap font. A font that cannot be loaded is reported once; the label
    /// then keeps its text but draws nothing and has size 0 x 0.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text);

    const char* getTypeName() const override { return "label"; }

    /// Changes the text (UTF-8, '\n' between lines) and lays it out again.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    /// Whether the font loaded.
    bool hasFont() const { return font_ != nullptr; }
    /// The glyphs as placed (label space, origin bottom-left).
    const BMFontLayout& getLayout() const { return layout_; }

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const DrawState& state) override;

    Label();
    ~Label() override;

private:
    void setFont(const std::string& fntFile);

    std::string fontFile_;
    std::string text_;
    std::shared_ptr<const BMFontData> font_;
    std::vector<RefPtr<Texture2D>> pages_;  // by page id; null for a missing picture
    BMFontLayout layout_;
    std::u32string codepoints_;  // the text decoded, kept for its storage
    BlendFunc blend_ = BlendFunc::alpha();
};

}  // namespace eng
