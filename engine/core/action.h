// Actions change a node over time. The action manager steps every running action once per
// frame with the frame's dt. Timed actions map elapsed time to progress t in 0..1 and apply
// update(t); instant ones apply once. "To" actions read their start value when they start,
// which inside a sequence is when the previous step has finished.
#pragma once

#include "engine/core/ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// Binds the action to its node and reads start values. Called by the manager (and by
    /// composite actions each time a child starts again).
    virtual void startWithTarget(Node* target) { target_ = target; }
    /// Called when the action finishes or is stopped.
    virtual void stop() { target_ = nullptr; }
    /// Advances by dt seconds.
    virtual void step(float dt) = 0;
    /// True once the action has nothing more to do.
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;  // not owned: the manager keeps the node alive while it runs
    int tag_ = kInvalidTag;
};

/// An action with a known length; update(t) applies progress t (0..1).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    /// Applies progress t; t = 1 is the end state.
    virtual void update(float t) = 0;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}
    float duration_;
};

/// A timed action stepped by elapsed time.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    /// Seconds since start.
    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
    bool stepped_ = false;
};

/// An action that completes in the step it runs in.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    bool done_ = false;
};

}  // namespace eng
