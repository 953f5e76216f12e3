// Easing wrappers: they play a timed action with its progress reshaped by a curve.
// Every curve starts at 0 and ends exactly at 1.
#pragma once

#include "engine/core/action.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    /// The curve: progress in, reshaped progress out.
    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(ActionInterval* inner);
    ActionInterval* inner_;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the argument names a class
#define ENG_DECLARE_EASE(Name)                                                       \
    class Name : public ActionEase {                                                 \
    public:                                                                          \
        static Name* create(ActionInterval* inner) { return make<Name>(inner); }     \
        explicit Name(ActionInterval* inner) : ActionEase(inner) {}                  \
        float ease(float t) const override;                                          \
    };
// NOLINTEND(bugprone-macro-parentheses)

/// Pulls back a little before going (overshoot 1.70158).
ENG_DECLARE_EASE(EaseBackIn)
/// Overshoots a little and settles.
ENG_DECLARE_EASE(EaseBackOut)
ENG_DECLARE_EASE(EaseBackInOut)
/// Springs past the end and rings out (period 0.3).
ENG_DECLARE_EASE(EaseElasticOut)
ENG_DECLARE_EASE(EaseSineIn)
ENG_DECLARE_EASE(EaseSineOut)
ENG_DECLARE_EASE(EaseSineInOut)
#undef ENG_DECLARE_EASE

/// Power curves with a rate: in = t^rate, out = t^(1/rate), in-out joins both.
class EaseRate : public ActionEase {
protected:
    EaseRate(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
    float rate_;
};

class EaseIn : public EaseRate {
public:
    static EaseIn* create(ActionInterval* inner, float rate) { return make<EaseIn>(inner, rate); }
    EaseIn(ActionInterval* inner, float rate) : EaseRate(inner, rate) {}
    float ease(float t) const override;
};

class EaseOut : public EaseRate {
public:
    static EaseOut* create(ActionInterval* inner, float rate) { return make<EaseOut>(inner, rate); }
    EaseOut(ActionInterval* inner, float rate) : EaseRate(inner, rate) {}
    float ease(float t) const override;
};

class EaseInOut : public EaseRate {
public:
    static EaseInOut* create(ActionInterval* inner, float rate) { return make<EaseInOut>(inner, rate); }
    EaseInOut(ActionInterval* inner, float rate) : EaseRate(inner, rate) {}
    float ease(float t) const override;
};

}  // namespace eng
