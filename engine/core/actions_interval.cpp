/*
 * Turns progress from 0 to 1 into changes on a node, and builds longer actions out of shorter
 * ones. The simple actions read the node's state when they start, then work out each value from
 * that start and the current progress. Sequence, Spawn and Repeat turn their own progress back
 * into seconds and drive their children with it, finishing each child with an update at exactly 1
 * and then a stop. RepeatForever and Speed pass on frame time instead. A child's update can stop
 * the composite running it, so target_ is tested again after such calls.
 */
#include "engine/core/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace eng {
namespace {
// Seconds by which a child may fall short of its end and still count as finished. Progress arrives
// as a float, so multiplying it back by the duration can land just below a boundary.
constexpr double kTimeSlack = 1e-6;

// The cast drops the fraction: halfway between 0 and 255 gives 127, in either direction.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(a + (int(b) - int(a)) * t); }

// Dropping nulls here lets the composites loop without checks. An action listed twice is retained
// twice, which matches the one release per entry in their destructors.
template <class T>
std::vector<T*> retainAll(std::span<T* const> actions) {
    std::vector<T*> kept;
    kept.reserve(actions.size());
    for (T* a : actions)
        if (a) {
            a->retain();
            kept.push_back(a);
        }
    return kept;
}

template <class T>
float totalDuration(std::span<T* const> actions) {
    float sum = 0;
    for (T* a : actions) sum += a ? a->getDuration() : 0;
    return sum;
}

template <class T>
float longestDuration(std::span<T* const> actions) {
    float longest = 0;
    for (T* a : actions) longest = std::max(longest, a ? a->getDuration() : 0);
    return longest;
}
}  // namespace

// --- movement ------------------------------------------------------------------------------

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Stacking: keep whatever moved the node since our last step.
    start_ += target_->getPosition() - previous_;
    // With a start of 0 and a delta of 100, t = 0.5 sets 50. If something else then moves the node
    // to 60, start_ becomes 10 and the move ends at 110.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Taken afresh on every start, so a repeated run heads for end_ from wherever the node is by
    // then.
    delta_ = end_ - target->getPosition();
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The height factor 4 * frac * (1 - frac) is 0 at both ends of a hop and 1 in its middle. With
    // two jumps, t = 0.25 gives frac 0.5, the first peak; t = 1 gives frac 0, so the node lands
    // exactly on the delta.
    Vec2 offset{delta_.x * t, height_ * 4 * frac * (1 - frac) + delta_.y * t};
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offset;
    target_->setPosition(previous_);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// --- scale, rotation, colour ---------------------------------------------------------------

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end scale on every start, so runs compound: a factor of 2 takes scale 1 to 2,
    // then 2 to 4.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = end_ - start_;
    // From 350 to 10 the difference is -340, which becomes 20, so the node turns on to 370 instead
    // of going back. Only one full turn is ever added or taken off.
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) { target_->setRotation(start_ + diff_ * t); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) { target_->setRotation(start_ + delta_ * t); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

// Using end_ directly from t = 1 gives the exact opacity and keeps a curve that overshoots 1 from
// running past the byte range.
void FadeTo::update(float t) { target_->setOpacity(t >= 1 ? end_ : lerpByte(start_, end_, t)); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (t >= 1) return target_->setColor(end_);
    target_->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

// --- Sequence ------------------------------------------------------------------------------

Sequence::Sequence(Actions actions)
    : ActionInterval(totalDuration(actions)), actions_(retainAll(actions)) {}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

// No step starts here. Each one starts in update when its turn comes, so it reads the node as the
// steps before it left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    currentStart_ = 0;
}

void Sequence::stop() {
    // Earlier steps were stopped as they finished and later ones never started, so only the
    // current step can need it.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// One call may finish several steps. With durations 1, 0 and 1, t = 0.6 means 1.2 seconds: the
// first step ends, the instant one runs, and the third starts at progress 0.2.
void Sequence::update(float t) {
    const double now = double(t) * duration_;
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double end = currentStart_ + action->getDuration();
        // At t = 1 every remaining step is completed, whatever rounding did to the times.
        if (t < 1 && now + kTimeSlack < end) {
            action->update(float((now - currentStart_) / action->getDuration()));
            return;
        }
        action->update(1);
        if (!target_) return;  // the step stopped us (for example a call that stops all actions)
        action->stop();
        currentStarted_ = false;
        // The next step counts from the planned end, not from now, so late frames do not add up to
        // drift.
        currentStart_ = end;
        ++current_;
    }
}

// --- Spawn ---------------------------------------------------------------------------------

Spawn::Spawn(Actions actions)
    : ActionInterval(longestDuration(actions)), actions_(retainAll(actions)) {}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    // All children start together, so each reads the node before any of them has changed it.
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // finished_ is empty until the first start, hence the size check. Marking everything finished
    // afterwards keeps a second stop from reaching the children again.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = double(t) * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        // With children of 1 and 2 seconds, t = 0.5 finishes the first and gives the second
        // progress 0.5.
        if (t < 1 && now + kTimeSlack < action->getDuration()) {
            action->update(float(now / action->getDuration()));
            continue;
        }
        action->update(1);
        if (!target_) return;
        action->stop();
        finished_[i] = true;
    }
}

// --- Repeat --------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0), inner_(action), times_(action ? times : 0) {
    if (inner_) inner_->retain();
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!inner_) return;  // nothing to repeat: created without an action
    const double now = double(t) * duration_;
    const double round = inner_->getDuration();
    while (target_ && completed_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        const double roundEnd = (completed_ + 1) * round;
        // The round > 0 test guards the division; an inner action of no length runs all its rounds
        // in one update.
        if (t < 1 && round > 0 && now + kTimeSlack < roundEnd) {
            inner_->update(float((now - completed_ * round) / round));
            return;
        }
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
    }
}

// --- RepeatForever, Speed ------------------------------------------------------------------

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {
    if (inner_) inner_->retain();
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!inner_) return;
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // Start the next round at once and hand it the time left over from this frame, so
    // instant steps at its start run now and the loop keeps its exact period.
    double over = std::max(0.0, inner_->getElapsed() - inner_->getDuration());
    // The time left over is read before this restart. At most one new round begins per step, so
    // even an inner action of no length cannot loop endlessly here.
    inner_->stop();
    inner_->startWithTarget(target_);
    inner_->step(float(over));
}

Speed::Speed(Action* action, float speed) : inner_(action), speed_(speed) {
    if (inner_) inner_->retain();
}

Speed::~Speed() {
    if (inner_) inner_->release();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void Speed::stop() {
    if (inner_ && target_) inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    if (inner_) inner_->step(dt * speed_);
}

// With no inner action it counts as done at once, so it cannot hold up whoever waits for it.
bool Speed::isDone() const { return !inner_ || inner_->isDone(); }

}  // namespace eng
