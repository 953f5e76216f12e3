// The pictures of the gift story and the sizes its scene files lay them out by. The figures,
// the gift box and its parts, the scissors, the letter in its states, the knife, the heart card
// and the kiss are drawn by gift_props.cpp; gift_scene.cpp places them.
#pragma once

#include "tools/assetgen/draw.h"

namespace assetgen {

class Package;

namespace gift {
// Figures: the standing and holding pictures share the girl's size; overlays are the size of
// the picture they lie on.
inline constexpr int kBoyStandingW = 260, kBoyStandingH = 540;
inline constexpr int kBoyKneelingW = 320, kBoyKneelingH = 420;
inline constexpr double kBoyKneelingCx = 120;
inline constexpr int kGirlW = 280, kGirlH = 560;
inline constexpr int kKissW = 560, kKissH = 620;
// The close-up: the frame and the box area inside it.
inline constexpr int kFrameW = 600, kFrameH = 640;
inline constexpr int kBoxAreaW = 504, kBoxAreaH = 520;
inline constexpr int kBodyHalfW = 180, kBodyH = 240;
inline constexpr int kArmLength = 180, kArmUpLength = 120, kArmWidth = 40;
// The big letter.
inline constexpr int kLetterW = 440, kLetterH = 300, kOpenLetterH = 380;

/// The story's flat look: an outlined shape without a shadow.
inline draw::Style flat(Rgb fill, double outline = 4) { return draw::Style{.fill = fill, .outline = outline, .shadow = 0}; }
}  // namespace gift

/// Draws and writes every picture of the gift story under "4/".
void writeGiftPictures(Package& pkg);
/// The letter in its states, the knife, the hearts and the kiss (gift_letter.cpp).
void writeLetterPictures(Package& pkg);

}  // namespace assetgen
