/*
 * Plays an inner action through a curve. The wrapper takes over the inner action's duration and
 * passes on start and stop, while update() hands it the reshaped progress.
 */
#include "engine/core/actions_ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace eng {
namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
}  // namespace

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner ? inner->getDuration() : 0), inner_(inner) {
    if (inner_) inner_->retain();
}

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_ && target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // At the end the curve is bypassed, so rounding in ease() cannot leave the inner action short
    // of 1.
    if (inner_) inner_->update(t >= 1 ? 1 : ease(t));
}

float EaseBackIn::ease(float t) const {
    const float s = kBackOvershoot;
    // Negative until t reaches s / (s + 1), about 0.63; at 0.5 it gives about -0.088.
    return t * t * ((s + 1) * t - s);
}

float EaseBackOut::ease(float t) const {
    const float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float EaseBackInOut::ease(float t) const {
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

float EaseElasticOut::ease(float t) const {
    // At t = 1 the formula would give about 1.0005, so both ends are returned as they are.
    if (t <= 0 || t >= 1) return t;
    const float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}

float EaseSineIn::ease(float t) const { return 1 - std::cos(t * kPi / 2); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1); }

float EaseIn::ease(float t) const { return std::pow(t, rate_); }
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate_); }

float EaseInOut::ease(float t) const {
    // With rate 2, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace eng
