/*
 * Paints the skin and the nose with Cairo, taking positions from the face design's constants. The
 * two painters don't depend on each other, and both start a new path, so whatever path the caller
 * left is dropped.
 */
#include "tools/assetgen/face_paint.h"

#include "tools/assetgen/draw.h"
#include "tools/assetgen/face_design.h"
#include "tools/assetgen/palette.h"

namespace assetgen::face {

using namespace palette;
namespace d = draw;

void paintSkin(cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    d::ellipse(cr, kOvalX, kOvalY, kOvalRx, kOvalRy);
    // Both circles touch the oval's top and bottom at the last stop, so the edge tone shows there;
    // the sides, just 182 out, stay near plain skin.
    cairo_pattern_t* fill = cairo_pattern_create_radial(kOvalX, kOvalY - 60, 40, kOvalX, kOvalY, kOvalRy);
    const Rgb lit = skin.lighter(0.35), edge = skin.mix(peach, 0.45);
    cairo_pattern_add_color_stop_rgb(fill, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.75, skin.r, skin.g, skin.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 4);
    d::setColor(cr, peach.darker(0.45));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintNose(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kNoseX - 8, kNoseY + 6);
    cairo_curve_to(cr, kNoseX - 2, kNoseY + 12, kNoseX + 6, kNoseY + 10, kNoseX + 10, kNoseY + 2);
    d::line(cr, peach.darker(0.4), 4);
}

}  // namespace assetgen::face
