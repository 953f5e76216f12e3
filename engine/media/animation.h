// Frame animation: a list of sprite frames shown one after another on a sprite.
#pragma once

#include <vector>

#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"

namespace eng {

class SpriteFrame;

class Animation : public Ref {
public:
    /// Frames shown for delayPerFrame seconds each, the whole run repeated loops times.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops = 1) {
        return make<Animation>(frames, delayPerFrame, loops);
    }
    Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    /// Length of one run through the frames.
    float getDuration() const { return delay_ * float(frames_.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_;
    unsigned loops_;
};

/// Plays an animation on a sprite; wrap it in RepeatForever to loop without end.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation) { return make<Animate>(animation); }
    explicit Animate(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RefPtr<Animation> animation_;
    int shown_ = -1;
};

}  // namespace eng
