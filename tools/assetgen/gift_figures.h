// The boy and the girl of the gift story, as little chibi figures in the package's style: big
// heads, soft outlines, pastel clothes. Every function draws into a context with y down.
#pragma once

#include <cairo.h>

namespace assetgen::figures {

/// How the eyes look.
enum class Eyes { Open, Closed, Happy };

/// The girl's long hair behind her head and shoulders, drawn before her body.
void girlHairBack(cairo_t* cr, double cx, double cy, double r);
/// A head centred on (cx, cy) of radius r: hair, face, eyes, cheeks and a smile.
void girlHead(cairo_t* cr, double cx, double cy, double r, Eyes eyes);
void boyHead(cairo_t* cr, double cx, double cy, double r, Eyes eyes);
/// Closed eyes over open ones: skin patches and lashes where boyHead puts its eyes.
void closedEyesOver(cairo_t* cr, double cx, double cy, double r);
/// Rosy cheeks where both heads put them, stronger than the everyday blush.
void blushOver(cairo_t* cr, double cx, double cy, double r);

/// The boy standing, hands behind his back; head at (cx, top + 90), feet at top + 520.
void boyStanding(cairo_t* cr, double cx, double top, Eyes eyes = Eyes::Open);
/// The boy kneeling on one knee, arms held out to the right; head at (cx, top + 90).
void boyKneeling(cairo_t* cr, double cx, double top);
/// The girl standing, hands folded in front; head at (cx, top + 95), feet at top + 540.
void girlStanding(cairo_t* cr, double cx, double top, Eyes eyes = Eyes::Open);
/// The girl holding something at her chest with both hands (see kHoldingHands).
void girlHolding(cairo_t* cr, double cx, double top);
/// Where girlHolding's hands meet, relative to (cx, top).
inline constexpr double kHoldingHandsDx = 0, kHoldingHandsDy = 270;
/// Where boyKneeling's hands are, relative to (cx, top).
inline constexpr double kKneelingHandsDx = 150, kKneelingHandsDy = 215;

}  // namespace assetgen::figures
