/*
 * Renders a set of characters into one picture page and writes the text file that tells a BMFont
 * reader where each glyph lies. writeBitmapFont works in two passes over the same glyph list: the
 * first measures with a 1 x 1 probe canvas and assigns places, the second draws on the real page,
 * whose height is known only after packing. Both passes must select the same font and size, or the
 * glyphs would not fit their measured boxes.
 */
#include "tools/assetgen/bmfont.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/package.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

struct Glyph {
    int id;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    double penX = 0, penY = 0;  ///< where Cairo's pen goes inside the page
};

std::string stemOf(const std::string& path) {
    auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string fileNameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string printableAscii() {
    std::string s;
    for (int c = 32; c <= 126; ++c) s.push_back(char(c));
    return s;
}

void writeBitmapFont(Package& pkg, const FontSpec& spec) {
    // A stroke is centred on the glyph's edge, so half the outline lies outside it; one more pixel
    // leaves room for antialiasing. An outline of 4 gives a pad of 3.
    const int pad = int(std::ceil(spec.outline / 2)) + 1;
    Canvas probe(1, 1);
    cairo_t* pcr = probe.cr();
    draw::selectFont(pcr, spec.size);
    cairo_font_extents_t fe;
    cairo_font_extents(pcr, &fe);
    const int base = int(std::lround(fe.ascent));
    const int lineHeight = int(std::lround(fe.ascent + fe.descent));

    // Measure every glyph, then shelf-pack them into rows of a fixed page width.
    const int pageWidth = 512;
    std::vector<Glyph> glyphs;
    int cursorX = 1, cursorY = 1, rowHeight = 0;
    for (char ch : spec.characters) {
        char text[2] = {ch, 0};
        cairo_text_extents_t e;
        cairo_text_extents(pcr, text, &e);
        Glyph g{.id = int(static_cast<unsigned char>(ch))};
        // Half the outline width is added to the advance: an outline of 4 moves the next glyph 2
        // pixels further.
        g.xadvance = int(std::lround(e.x_advance + spec.outline * 0.5));  // room for the outline
        if (ch != ' ') {
            // The box is rounded outwards to whole pixels and then padded. With pad 3, a bearing
            // of 1.4 and a width of 10.2, left is 1 - 3 = -2 and the width is 12 + 3 + 2 = 17.
            int left = int(std::floor(e.x_bearing)) - pad, top = int(std::floor(e.y_bearing)) - pad;
            g.width = int(std::ceil(e.x_bearing + e.width)) + pad - left;
            g.height = int(std::ceil(e.y_bearing + e.height)) + pad - top;
            if (cursorX + g.width + 1 > pageWidth) {
                cursorX = 1;
                cursorY += rowHeight + 1;
                rowHeight = 0;
            }
            g.x = cursorX;
            g.y = cursorY;
            g.xoffset = left;
            // BMFont measures yoffset down from the line's top, while top is relative to the
            // baseline and usually negative: base 30 and top -26 give 4.
            g.yoffset = base + top;
            // Undoes the bearing, so the padded box, not the pen, starts at the packed place.
            g.penX = g.x - left;
            g.penY = g.y - top;
            cursorX += g.width + 1;
            rowHeight = std::max(rowHeight, g.height);
        }
        glyphs.push_back(g);
    }
    // Doubles up to a power of two: rows ending at 120 need 121 and get a page of 128.
    int pageHeight = 1;
    while (pageHeight < cursorY + rowHeight + 1) pageHeight *= 2;

    Canvas page(pageWidth, pageHeight);
    cairo_t* cr = page.cr();
    draw::selectFont(cr, spec.size);
    for (const Glyph& g : glyphs) {
        // Only the space has no box; it still gets its char entry below for the advance.
        if (g.width == 0) continue;
        char text[2] = {char(g.id), 0};
        cairo_new_path(cr);
        cairo_move_to(cr, g.penX, g.penY);
        cairo_text_path(cr, text);
        cairo_set_line_width(cr, spec.outline);
        draw::setColor(cr, spec.ink);
        // The outline goes first and keeps the path, so the fill then covers the inner half of the
        // stroke.
        cairo_stroke_preserve(cr);
        // Cairo extends a gradient's end colours, so parts below the baseline take the bottom
        // colour.
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, g.penY - fe.ascent * 0.8, 0, g.penY);
        cairo_pattern_add_color_stop_rgb(fill, 0, spec.top.r, spec.top.g, spec.top.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, spec.bottom.r, spec.bottom.g, spec.bottom.b);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }

    const std::string pagePath = stemOf(spec.path) + "_0.png";
    pkg.writePng(pagePath, page);

    std::ostringstream fnt;
    fnt << "info face=\"" << spec.face << "\" size=" << int(spec.size) << " bold=1 italic=0 charset=\"\" unicode=0"
        << " stretchH=100 smooth=1 aa=1 padding=" << pad << ',' << pad << ',' << pad << ',' << pad
        << " spacing=1,1\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageWidth
        << " scaleH=" << pageHeight << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << fileNameOf(pagePath) << "\"\n";
    fnt << "chars count=" << glyphs.size() << '\n';
    for (const Glyph& g : glyphs) {
        fnt << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.width << " height=" << g.height
            << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance
            << " page=0 chnl=15\n";
    }
    pkg.writeText(spec.path, fnt.str());
    pkg.requireSibling(spec.path, fileNameOf(pagePath));
}

}  // namespace assetgen
