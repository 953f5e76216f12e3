// Timed actions: movement, jumps, scale, rotation, fades, tints, waits, and the composites
// that chain (Sequence), overlap (Spawn), repeat (Repeat, RepeatForever) or speed them up.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"

namespace eng {

/// Moves by a delta. Moves stack: if something else moves the node meanwhile, the offset is kept.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_, start_, previous_;
};

/// Moves to a point (the delta is taken when the action starts).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 end) { return make<MoveTo>(duration, end); }
    MoveTo(float duration, Vec2 end) : MoveBy(duration, {}), end_(end) {}
    /// Where the next run ends: an action kept to be run again can aim elsewhere each time.
    void setEndPosition(Vec2 end) { end_ = end; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

/// Parabolic hops covering a delta; each of `jumps` hops rises `height` above the line.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps) { return make<JumpBy>(duration, delta, height, jumps); }
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_, start_, previous_;
    float height_;
    int jumps_;
};

/// Hops to a point.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 end, float height, int jumps) { return make<JumpTo>(duration, end, height, jumps); }
    JumpTo(float duration, Vec2 end, float height, int jumps) : JumpBy(duration, {}, height, jumps), end_(end) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

/// Scales to absolute x/y scales.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s) { return make<ScaleTo>(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy) { return make<ScaleTo>(duration, sx, sy); }
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    /// Where the next run ends: an action kept to be run again can aim elsewhere each time.
    void setEndScale(float sx, float sy) { endX_ = sx, endY_ = sy; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

/// Multiplies the scale by factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float s) { return make<ScaleBy>(duration, s, s); }
    static ScaleBy* create(float duration, float sx, float sy) { return make<ScaleBy>(duration, sx, sy); }
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
    void startWithTarget(Node* target) override;

private:
    float byX_, byY_;
};

/// Turns to an angle the short way round (the start angle is taken modulo 360).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_, start_ = 0, diff_ = 0;
};

/// Turns by an angle (clockwise positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_, start_ = 0;
};

/// Fades to an opacity (values truncate toward the start).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t end_, start_ = 255;
};

/// Fades to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return make<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

/// Fades to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration) { return make<FadeOut>(duration); }
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

/// Tints to a colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) { return make<TintTo>(duration, Color3B{r, g, b}); }
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B end_, start_;
};

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return make<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
};

/// The steps of a sequence or a spawn, as listed (null entries are left out).
using Actions = std::span<FiniteTimeAction* const>;

/// Runs actions one after another; instant steps complete in the same frame.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) { return make<Sequence>(Actions(actions.begin(), actions.size())); }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) { return make<Sequence>(Actions(actions)); }
    explicit Sequence(Actions actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained; null entries dropped
    size_t current_ = 0;
    bool currentStarted_ = false;
    double currentStart_ = 0;  // start time of the current action
};

/// Runs actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) { return make<Spawn>(Actions(actions.begin(), actions.size())); }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return make<Spawn>(Actions(actions)); }
    explicit Spawn(Actions actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

/// Runs an action a number of times; "to" actions read their start again on every round.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) { return make<Repeat>(action, times); }
    Repeat(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

/// Repeats an action until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action) { return make<RepeatForever>(action); }
    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    ActionInterval* inner_;
};

/// Plays an action faster (>1) or slower (<1).
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed) { return make<Speed>(action, speed); }
    Speed(Action* action, float speed);
    ~Speed() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }

private:
    Action* inner_;
    float speed_;
};

}  // namespace eng
