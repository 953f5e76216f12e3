#include "engine/core/action.h"

#include <algorithm>

namespace eng {
namespace {
// Frame times are sums of 1/60: allow a little slack so 30 frames make exactly 0.5 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    stepped_ = true;
    elapsed_ += dt;
    float t = 1;
    if (duration_ > 0 && elapsed_ + kTimeSlack < duration_) t = std::clamp(float(elapsed_ / duration_), 0.0f, 1.0f);
    update(t);
}

bool ActionInterval::isDone() const { return stepped_ && elapsed_ + kTimeSlack >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace eng
