// Drawing shared by the mini-game pictures: the round pause button, the "+1" mark, the bomb,
// pill buttons with an icon, the clock and score badges, the pause and game-over dialogs of a
// game, and the writers of each game's part of the package (minigame_*.cpp).
#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/palette.h"

#include <string>

namespace assetgen {

class Package;

namespace minigame_art {

/// Fills a rectangle with a vertical gradient (picture coordinates, y down).
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
/// The round pause button (two bars) in a game's colour.
Canvas pauseButton(Rgb fill);
/// A bold "+1" that rises over a caught or struck item.
Canvas plusOne();
/// A round black bomb with a lit fuse, in a square of side s.
Canvas bomb(int s);
/// A pill button of w × h with an icon on the left and a caption.
Canvas pillButton(int w, int h, Rgb fill, const std::string& caption, void (*icon)(cairo_t*, double, double, double));
/// A badge (w × h) holding a small icon on the left, for a clock or a score label.
Canvas badge(int w, int h, Rgb fill, void (*icon)(cairo_t*, double, double, double));
/// A clock face icon.
void clockIcon(cairo_t* cr, double cx, double cy, double s);
/// A play triangle icon.
void playIcon(cairo_t* cr, double cx, double cy, double s);
/// A curved "again" arrow icon.
void againIcon(cairo_t* cr, double cx, double cy, double s);
/// A house icon (back to the map).
void homeIcon(cairo_t* cr, double cx, double cy, double s);
/// A star icon.
void starIcon(cairo_t* cr, double cx, double cy, double s);

/// Writes a game's "pause.csb" and "gameover.csb" (with their pictures) into folder.
void writeDialogs(Package& pkg, const std::string& folder, Rgb accent);

/// One row of a how-to-play card: a picture of the game's own art and two short lines.
struct HowToRow {
    std::string picture;  ///< a picture of the package
    double scale = 1;
    std::string line1, line2;
    bool avoid = false;   ///< crossed out: a thing not to touch
};
/// Writes a game's "howto.csb" (a card with two rows and "tap to play") into folder.
void writeHowToPlay(Package& pkg, const std::string& folder, Rgb accent, const HowToRow& first, const HowToRow& second);

}  // namespace minigame_art

/// The map's mini-game button and the chooser (minigame_menu.cpp).
void writeMiniGameMenu(Package& pkg);
/// Whack-a-mole (minigame_dishu.cpp).
void writeDaDiShuAssets(Package& pkg);
/// Catch the fruit (minigame_fruit.cpp).
void writeJieShuiGuoAssets(Package& pkg);
/// The bottle game (minigame_bottle.cpp).
void writeRongPingZiAssets(Package& pkg);
/// The sounds and particle bursts of the three games (minigame_effects.cpp).
void writeMiniGameEffects(Package& pkg);

}  // namespace assetgen
