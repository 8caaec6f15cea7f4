#pragma once

#include "engine/TimedAction.h"

namespace engine {

// Runs an action along a curve of time instead of evenly. Every curve starts at 0 and ends at
// exactly 1; the elastic and back curves overshoot on the way.
class Eased : public TimedAction {
public:
    enum class Curve {
        In,          // slow start: t^rate
        Out,         // slow end: t^(1/rate)
        InOut,       // slow start and end, rate-shaped
        ElasticIn,   // wobbles, then springs away (period)
        ElasticOut,  // springs past the end and settles (period)
        BackIn,      // pulls back first
        BackOut,     // overshoots, then comes back
        SineInOut,   // a half cosine
    };

    // creation
    static Eased* in(TimedAction* action, float rate);
    static Eased* out(TimedAction* action, float rate);
    static Eased* inOut(TimedAction* action, float rate);
    static Eased* elasticIn(TimedAction* action, float period = 0.3f);
    static Eased* elasticOut(TimedAction* action, float period = 0.3f);
    static Eased* backIn(TimedAction* action);
    static Eased* backOut(TimedAction* action);
    static Eased* sineInOut(TimedAction* action);
    static Eased* create(TimedAction* action, Curve curve, float parameter);
    Eased() = default;  // public for createObject; use the creators above
    bool init(TimedAction* action, Curve curve, float parameter);

    // The curve's value at t in 0..1.
    static float apply(Curve curve, float parameter, float t);

    // copies and reverses
    Eased* clone() const override;
    // The reversed action on the mirrored curve (in and out swap); none when the action has none.
    Eased* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // state
    TimedAction* action() const { return action_.get(); }
    Curve curve() const { return curve_; }
    float parameter() const { return parameter_; }

private:
    Handle<TimedAction> action_;
    Curve curve_ = Curve::In;
    float parameter_ = 1;
};

}  // namespace engine
