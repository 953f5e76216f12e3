// Drawing helpers shared by every picture: paths for the package's shapes, the soft house style
// (gradient fill, warm shadow, rounded outline, gloss) and outlined text.
#pragma once

#include "tools/assetgen/palette.h"

#include <cairo.h>

#include <functional>
#include <string_view>

namespace assetgen {
/// Half a turn in radians, for the arcs and angles of every picture.
inline constexpr double kPi = 3.14159265358979323846;
}  // namespace assetgen

namespace assetgen::draw {

/// Adds a shape to the current path of a context.
using Path = std::function<void(cairo_t*)>;

/// Set the source colour.
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Path builders: they only add to the current path.
/// Circle.
void circle(cairo_t* cr, double cx, double cy, double r);
/// Axis-aligned ellipse.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Rectangle with rounded corners.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Star with `points` tips, the first pointing up turned by turnDeg.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double turnDeg = 0);
/// Heart whose width and height are about `size`.
void heart(cairo_t* cr, double cx, double cy, double size);
/// Tear drop of radius r with its point upwards.
void drop(cairo_t* cr, double cx, double cy, double r);
/// Closed polygon through the given points.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

/// The house style of a shape.
struct Style {
    Rgb fill;
    double outline = 4;      ///< outline width; 0 for none
    double shadow = 4;       ///< downward offset of the soft shadow; 0 for none
    bool gloss = false;      ///< white highlight in the upper part
    double alpha = 1.0;      ///< opacity of fill and outline
};

/// Paint a shape in the house style: shadow, soft gradient fill, gloss, outline.
void paint(cairo_t* cr, const Path& path, const Style& style);
/// Shorthand for paint with the default style of a colour.
void paint(cairo_t* cr, const Path& path, Rgb fill, double outline = 4);
/// Soft-edged round spot fading to transparent (glows, puffs, blush).
void softDot(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
/// A rounded stroke along the current path (hair lines, strings, icon strokes).
void line(cairo_t* cr, Rgb c, double width, double alpha = 1.0);

/// Text in the package's bold face, centred on (cx, cy), filled and outlined.
void label(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill = palette::cream,
           Rgb ink = palette::plum, double outline = 5);
/// Width of a text at a size in the package's face.
double labelWidth(cairo_t* cr, std::string_view text, double size);
/// Select the package's bold face at a size.
void selectFont(cairo_t* cr, double size);

}  // namespace assetgen::draw
