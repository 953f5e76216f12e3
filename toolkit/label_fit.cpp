// Keeping a number inside its frame (see the header).
#include "toolkit/label_fit.h"

#include <algorithm>

#include "engine/core/node.h"

void fitLabelWidth(eng::Node* label, eng::Vec2 restScale, float maxWidth) {
    if (!label) return;
    const float width = label->getContentSize().width * restScale.x;
    const float shrink = width > maxWidth && width > 0 ? std::max(maxWidth, 0.0f) / width : 1.0f;
    label->setScale(restScale.x * shrink, restScale.y * shrink);
}
