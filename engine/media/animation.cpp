/*
 * Maps the progress of a run to an index in the animation's frame list and changes the sprite only
 * when that index differs from the one last shown.
 */
#include "engine/media/animation.h"

#include <algorithm>

#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"

namespace eng {

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops)
    : delay_(delayPerFrame), loops_(loops < 1 ? 1 : loops) {
    for (SpriteFrame* f : frames)
        if (f) frames_.emplace_back(f);
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() * float(animation->getLoops()) : 0), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so a restarted run sets its first frame even if the last run ended on
    // it.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->getFrames().empty()) return;
    const auto& frames = animation_->getFrames();
    const int count = int(frames.size());
    // With 4 frames and 2 loops this is 8 slices: t = 0.6 falls in slice 4, which wraps to frame
    // 0.
    const int total = count * int(animation_->getLoops());
    // Each frame owns an equal slice of the run; t = 1 shows the last frame.
    int index = std::min(int(t * float(total)), total - 1) % count;
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(frames[size_t(index)].get());
}

}  // namespace eng
