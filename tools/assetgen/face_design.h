// The girl's face design, shared by the face pictures and the hair skeletons so that every hair
// fits every face. Picture coordinates: pixels of the 440 × 560 face picture, y down.
#pragma once

#include "tools/assetgen/canvas.h"

namespace assetgen::face {

/// Size of the face canvas pictures ("1/2/lian0.png" and its targets).
inline constexpr int kWidth = 440;
inline constexpr int kHeight = 560;
/// The design's middle, the hair skeletons' origin: the centre of the face picture.
inline constexpr double kMidX = kWidth / 2.0;
inline constexpr double kMidY = kHeight / 2.0;

/// The face oval.
inline constexpr double kOvalX = 220, kOvalY = 270, kOvalRx = 182, kOvalRy = 240;
/// Eyes, brows, nose, mouth and cheeks (left = the viewer's left).
inline constexpr double kEyeLeftX = 140, kEyeRightX = 300, kEyeY = 300;
inline constexpr double kBrowY = 238;
inline constexpr double kNoseX = 220, kNoseY = 372;
inline constexpr double kMouthX = 220, kMouthY = 440;
inline constexpr double kCheekLeftX = 116, kCheekRightX = 324, kCheekY = 392;
/// The lowest point of any fringe, so the brows always show.
inline constexpr double kFringeBottomY = 165;

/// Where the face picture's centre sits on the 768 × 1024 spa canvas (scene coordinates, y up).
inline constexpr double kSceneX = 384, kSceneY = 590;
/// How far "ren", the girl of the spa's and the salon's close-ups, stands below the canvas's
/// drawn place: on a 3:4 screen, where the canvas is the window, her hair stays under the top
/// bar's row of buttons (160 design points below the top).
inline constexpr double kGirlDrop = 110;

/// Scene position (y up) of a point of the face picture.
constexpr double sceneX(double pictureX) { return kSceneX - kMidX + pictureX; }
constexpr double sceneY(double pictureY) { return kSceneY + kMidY - pictureY; }

}  // namespace assetgen::face

namespace assetgen {

/// The bare face with open eyes, the kWidth × kHeight face picture of the figures (spa_face.cpp).
Canvas faceWithOpenEyes();

}  // namespace assetgen
