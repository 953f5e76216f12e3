/*
 * Applies one-shot changes to the target node or runs a stored callable; the progress argument is
 * ignored throughout.
 */
#include "engine/core/actions_instant.h"

#include "engine/core/node.h"

namespace eng {

void CallFunc::update(float) {
    if (fn_) fn_();
}

void Show::update(float) { target_->setVisible(true); }

void Hide::update(float) { target_->setVisible(false); }

void RemoveSelf::update(float) { target_->removeFromParentAndCleanup(cleanup_); }

void Place::update(float) { target_->setPosition(position_); }

}  // namespace eng
