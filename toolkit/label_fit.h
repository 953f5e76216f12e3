// Keeping a number inside its frame: a label showing a count that can grow (coins) is scaled
// down from the size its scene file gives it once its text would be wider than its room.
#pragma once

#include "engine/core/math.h"

namespace eng {
class Node;
}

/// Scales label down from restScale (never above it) so that its content is at most maxWidth
/// wide in its parent's space; a label without content keeps its rest scale.
void fitLabelWidth(eng::Node* label, eng::Vec2 restScale, float maxWidth);
