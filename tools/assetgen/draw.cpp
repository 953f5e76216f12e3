/*
 * Builds shapes as cairo paths and paints them in one shared look, along with glows, strokes and
 * centred text. The path builders only append to the current path; the painting functions consume
 * it. Cairo's save and restore cover colour, clip, font and matrix but not the path, so the code
 * clears or rebuilds the path by hand wherever a step has replaced it. For the same reason paint
 * takes a shape as a callback that it can run again, not as a finished path.
 */
#include "tools/assetgen/draw.h"

#include <cmath>
#include <string>

namespace assetgen::draw {

namespace {
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Points are transformed as they are added, so a unit circle under a scaled matrix becomes an
// ellipse, and restoring before any stroke keeps the pen width even. Neither radius may be 0, as
// cairo rejects such a matrix.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The corners may not overlap: a 40x10 box asked for radius 8 gets 5. cairo_arc joins the four
    // corners with the straight sides.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Tips and notches alternate, so five points give ten corners 36 degrees apart. -kPi / 2 is
// straight up because y grows downwards.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = -kPi / 2 + turnDeg * kPi / 180 + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left lobe to the notch and back down the right one. The curves
// stay inside their handles: 1.35 s pulls each side out to only about 0.87 s.
void heart(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.35, cy + s * 0.05, cx - s * 0.95, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.95, cy - s * 1.05, cx + s * 1.35, cy + s * 0.05, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// The tip lies 1.9 r above the centre and the round bottom r below it, 2.9 r in all. The side
// curves arrive vertically at the arc, so the joins are smooth.
void drop(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r * 1.9);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 1.2, cx + r, cy - r * 0.6, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.4, cy - r * 1.2, cx, cy - r * 1.9);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    cairo_new_sub_path(cr);
    for (auto [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

// The callback runs up to three times, so it must add the same shape each time and do nothing but
// add to the path. Any path the caller had pending is lost.
void paint(cairo_t* cr, const Path& path, const Style& style) {
    cairo_save(cr);
    if (style.shadow > 0) {
        cairo_save(cr);
        cairo_translate(cr, 0, style.shadow);
        cairo_new_path(cr);
        path(cr);
        setColor(cr, palette::plum, 0.16 * style.alpha);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The gradient is fitted to the shape's own height, so small and large shapes get the same
    // light top and dark bottom.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb top = style.fill.lighter(0.35), bottom = style.fill.darker(0.07);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, style.alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, style.alpha);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go at once.
    cairo_pattern_destroy(fill);

    if (style.gloss) {
        cairo_save(cr);
        // The clip keeps the highlight inside the shape. It spans 8 to 76 percent of the width and
        // 10 to 42 percent of the height.
        cairo_clip_preserve(cr);
        double w = x1 - x0, h = y1 - y0;
        cairo_new_path(cr);
        ellipse(cr, x0 + w * 0.42, y0 + h * 0.26, w * 0.34, h * 0.16);
        setColor(cr, {1, 1, 1}, 0.45 * style.alpha);
        cairo_fill(cr);
        cairo_restore(cr);
        // The highlight replaced the path, so the outline needs the shape again.
        cairo_new_path(cr);
        path(cr);
    }

    if (style.outline > 0) {
        cairo_set_line_width(cr, style.outline);
        setColor(cr, style.fill.darker(0.55), style.alpha);
        cairo_stroke(cr);
    }
    // Restoring would not remove a path left over when there is no outline, and it would leak into
    // the caller's next shape.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paint(cairo_t* cr, const Path& path, Rgb fill, double outline) {
    paint(cr, path, Style{.fill = fill, .outline = outline});
}

void softDot(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

// Strokes and clears the current path, so a second stroke needs the path built again. A dash set
// by the caller still applies.
void line(cairo_t* cr, Rgb c, double width, double alpha) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    setColor(cr, c, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void selectFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// Measures the inked area without outline, so spaces at either end add nothing. The copy supplies
// the terminating zero that cairo needs and a string_view may lack.
double labelWidth(cairo_t* cr, std::string_view text, double size) {
    cairo_save(cr);
    selectFont(cr, size);
    std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_restore(cr);
    return e.width;
}

void label(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill, Rgb ink,
           double outline) {
    std::string s(text);
    cairo_save(cr);
    selectFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    // Centres the ink, not the advance: with a bearing of 2 and a width of 40 the text starts at
    // cx - 22 and its ink covers cx - 20 to cx + 20.
    cairo_move_to(cr, cx - (e.x_bearing + e.width / 2), cy - (e.y_bearing + e.height / 2));
    cairo_text_path(cr, s.c_str());
    if (outline > 0) {
        cairo_set_line_width(cr, outline);
        setColor(cr, ink);
        // The fill goes on top and hides the inner half of the stroke, so an outline of 5 shows as
        // 2.5 around the letters.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::draw
