// Actions that act once: calls, show/hide, self-removal, placing.
#pragma once

#include <functional>

#include "engine/core/action.h"
#include "engine/core/math.h"

namespace eng {

/// Calls any callable.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(float) override;

private:
    std::function<void()> fn_;
};

/// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create() { return make<Show>(); }
    void update(float) override;
};

/// Hides the node.
class Hide : public ActionInstant {
public:
    static Hide* create() { return make<Hide>(); }
    void update(float) override;
};

/// Removes the node from its parent (with clean-up of its actions and schedules).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return make<RemoveSelf>(cleanup); }
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void update(float) override;

private:
    bool cleanup_;
};

/// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position) { return make<Place>(position); }
    explicit Place(Vec2 position) : position_(position) {}
    void update(float) override;

private:
    Vec2 position_;
};

}  // namespace eng
