// The wardrobe's girl, shared by the figure, the clothes and the show so that every item sits on
// her where it belongs. Figure coordinates: pixels of the full figure "quanshen", 420 × 1000,
// y down, origin at its top-left corner. The half body shows the same girl at twice that size,
// and the face design (face_design.h) sits on her at kFaceScale.
#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/palette.h"

#include <functional>
#include <string>

namespace assetgen::dress {

inline constexpr int kFigureW = 420, kFigureH = 1000;
inline constexpr double kMidX = 210;
/// The face's middle and the face design's scale on the full figure.
inline constexpr double kFaceX = 210, kFaceY = 140, kFaceScale = 0.36;
/// The half body: twice the full figure, showing figure rows 0 … kHalfRows of columns
/// kHalfLeft … kHalfLeft + kHalfCols.
inline constexpr double kHalfScale = 2;
inline constexpr double kHalfLeft = 60, kHalfCols = 300, kHalfRows = 470;

/// Body landmarks (figure coordinates).
inline constexpr double kNeckTop = 205, kShoulderY = 262, kWaistY = 420, kHipY = 500;
inline constexpr double kShoulderHalf = 70, kWaistHalf = 42, kHipHalf = 58;
inline constexpr double kKneeY = 700, kAnkleY = 930, kSoleY = 985;
inline constexpr double kLegGap = 4;  // half the gap between the legs at the hips
inline constexpr double kHandY = 535, kHandOut = 98;  // hands hang kHandOut beside the middle

/// A holder's box in figure coordinates.
struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

// Where each category's pictures are drawn (and where their holders sit).
inline constexpr Box kDressBox{90, 250, 330, 690};
inline constexpr Box kTopBox{90, 250, 330, 560};
inline constexpr Box kBottomBox{120, 400, 300, 945};
inline constexpr Box kShoesBox{146, 905, 274, 1000};
inline constexpr Box kSocksBox{150, 640, 270, 990};
inline constexpr Box kNecklaceBox{160, 236, 260, 350};
inline constexpr Box kEarringsBox{125, 140, 295, 200};
inline constexpr Box kGlassesBox{150, 122, 270, 172};
/// One earring, for icons and buttons, where the pair would be too small to see.
inline constexpr Box kEarringBox{kMidX + 44, 142, kMidX + 84, 200};
inline constexpr Box kHandItemBox{kMidX + kHandOut - 70, kHandY - 200, kMidX + kHandOut + 70, kHandY + 70};

/// Draws an item in figure coordinates.
using Painter = std::function<void(cairo_t*)>;
/// The box of figure space painted at a scale (1 for the full figure, kHalfScale for the half body).
Canvas paintBox(const Box& box, double scale, const Painter& paint);

/// The girl's body without clothes but her plain slip (dress_figure.cpp).
void paintBody(cairo_t* cr);

/// The colour of item n (1 …) of a category, shifted by `offset` so categories differ.
Rgb itemColour(int n, int offset = 0);

}  // namespace assetgen::dress

namespace assetgen {

class SceneNode;
/// The full figure "role" (its middle at (x, y) of the scene, y up) with "quanshen" and every
/// holder (dress_figure.cpp); the show stands her on its stage too. A narrower box (the touch
/// area) keeps the drawing centred in it.
SceneNode fullFigure(double x, double y, double boxWidth = dress::kFigureW);

}  // namespace assetgen
