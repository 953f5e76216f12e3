// Painting shared by every close-up of the girl's face: the skin of the face oval and the nose,
// drawn on the face design's 440 × 560 picture (face_design.h).
#pragma once

#include <cairo.h>

namespace assetgen::face {

/// The face oval in skin tones, lit from above, with a warm outline.
void paintSkin(cairo_t* cr);
/// The small nose.
void paintNose(cairo_t* cr);

}  // namespace assetgen::face
