// The hair styles, for the figures that wear them at their own scale: whole (the spa's and the
// half-body's skeletons), or split into the back hair behind the body and the front hair
// (fringe, side locks, pigtails, buns, bows) over the face.
#pragma once

#include "tools/assetgen/canvas.h"

#include <string>

namespace assetgen {

class Package;

enum class HairLayer { Whole, Front, Back };

/// Half the width and height of every hair style around the face design's middle, at scale 1.
inline constexpr double kHairHalfWidth = 280, kHairHalfHeight = 360;
/// Hair styles numbered 0 … kHairStyles − 1.
inline constexpr int kHairStyles = 11;

/// Writes the swaying skeleton "dragonbones/dressup/STEM/STEM_{ske,tex}.json" of a hair style;
/// its origin is the face design's middle.
void writeHairSkeleton(Package& pkg, int number, HairLayer layer, double scale, const std::string& stem);
/// A hair style's layer as one still picture, its centre on the face design's middle.
Canvas hairPicture(int number, HairLayer layer, double scale);

}  // namespace assetgen
