// Icons and small figures reused across pictures: button symbols, hands, padlock, coin.
// Every icon is drawn centred on (cx, cy) and fits a square of side s.
#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/palette.h"

#include <functional>
#include <string_view>

namespace assetgen::icons {

void house(cairo_t* cr, double cx, double cy, double s);
void gear(cairo_t* cr, double cx, double cy, double s);
void cross(cairo_t* cr, double cx, double cy, double s);
void cards(cairo_t* cr, double cx, double cy, double s);
/// Two beamed notes; `muted` adds a slash.
void note(cairo_t* cr, double cx, double cy, double s, bool muted);
void camera(cairo_t* cr, double cx, double cy, double s);
void heart(cairo_t* cr, double cx, double cy, double s, Rgb fill = palette::rose);
void map(cairo_t* cr, double cx, double cy, double s);
void arrow(cairo_t* cr, double cx, double cy, double s);
void star(cairo_t* cr, double cx, double cy, double s, Rgb fill = palette::butter);
void gamepad(cairo_t* cr, double cx, double cy, double s);
void shield(cairo_t* cr, double cx, double cy, double s, Rgb fill);
void padlock(cairo_t* cr, double cx, double cy, double s);
/// Gold coin showing a number.
void coin(cairo_t* cr, double cx, double cy, double s, std::string_view text);
/// Rounded video badge with a play triangle.
void video(cairo_t* cr, double cx, double cy, double s);

/// A pointing hand with its fingertip at (tipX, tipY), the finger turned by `degrees` from straight up.
void pointingHand(cairo_t* cr, double tipX, double tipY, double degrees, double scale);

/// A round ~110 px bar button: coloured disc, white icon area drawn by `icon`, label underneath.
using Icon = std::function<void(cairo_t*, double cx, double cy, double s)>;
Canvas roundButton(Rgb fill, std::string_view label, const Icon& icon);
/// The round rose close button (84 px) in the corner of a dialog or an album.
Canvas closeButton();

}  // namespace assetgen::icons
