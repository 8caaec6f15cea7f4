/*
 * Plays a wrapped action with its progress bent through a curve: update() sends t through apply()
 * and hands the result to the wrapped action, while start and stop are forwarded as they are. The
 * named creators choose a curve and parameter and meet in create(), and init() replaces an
 * unusable parameter before update() gets to divide by it.
 */
#include "engine/Eased.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

Eased* Eased::in(TimedAction* action, float rate) { return create(action, Curve::In, rate); }
Eased* Eased::out(TimedAction* action, float rate) { return create(action, Curve::Out, rate); }
Eased* Eased::inOut(TimedAction* action, float rate) { return create(action, Curve::InOut, rate); }
Eased* Eased::elasticIn(TimedAction* action, float period) { return create(action, Curve::ElasticIn, period); }
Eased* Eased::elasticOut(TimedAction* action, float period) { return create(action, Curve::ElasticOut, period); }
Eased* Eased::backIn(TimedAction* action) { return create(action, Curve::BackIn, 0); }
Eased* Eased::backOut(TimedAction* action) { return create(action, Curve::BackOut, 0); }
Eased* Eased::sineInOut(TimedAction* action) { return create(action, Curve::SineInOut, 0); }

Eased* Eased::create(TimedAction* action, Curve curve, float parameter) {
    return createObject<Eased>(action, curve, parameter);
}

bool Eased::init(TimedAction* action, Curve curve, float parameter) {
    if (!action) return false;
    action_ = action;
    curve_ = curve;
    parameter_ = parameter;
    // A rate or period of zero or less has no curve; fall back to the plain one.
    if ((curve == Curve::In || curve == Curve::Out || curve == Curve::InOut) && !(parameter_ > 0)) parameter_ = 1;
    // Written as a negation so that NaN falls back too; the elastic curves divide by the period.
    if ((curve == Curve::ElasticIn || curve == Curve::ElasticOut) && !(parameter_ > 0)) parameter_ = 0.3f;
    return initWithDuration(action->duration());
}

// The early returns make both ends exact: at t = 1 with period 0.3, the ElasticOut formula alone
// gives about 1.0005. The parameter is not checked here, so direct callers must pass one above 0.
float Eased::apply(Curve curve, float p, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Curve::In: return std::pow(t, p);
        case Curve::Out: return std::pow(t, 1 / p);
        case Curve::InOut: {
            // Two half-size curves joined at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75
            // gives 0.875.
            float u = t * 2;
            return u < 1 ? 0.5f * std::pow(u, p) : 1 - 0.5f * std::pow(2 - u, p);
        }
        case Curve::ElasticIn: {
            float u = t - 1;
            return -std::pow(2.0f, 10 * u) * std::sin((u - p / 4) * 2 * kPi / p);
        }
        case Curve::ElasticOut: return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
        // Negative until t reaches about 0.63; t = 0.5 gives about -0.088.
        case Curve::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Curve::BackOut: {
            float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Curve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    }
    return t;
}

Eased* Eased::clone() const { return create(action_->clone(), curve_, parameter_); }

Eased* Eased::reverse() const {
    TimedAction* reversed = action_->reverse();
    if (!reversed) return nullptr;
    Curve mirrored = curve_;
    switch (curve_) {
        case Curve::In: mirrored = Curve::Out; break;
        case Curve::Out: mirrored = Curve::In; break;
        case Curve::ElasticIn: mirrored = Curve::ElasticOut; break;
        case Curve::ElasticOut: mirrored = Curve::ElasticIn; break;
        case Curve::BackIn: mirrored = Curve::BackOut; break;
        case Curve::BackOut: mirrored = Curve::BackIn; break;
        // These curves are their own mirror image, since the values at t and 1 - t add up to 1.
        case Curve::InOut:
        case Curve::SineInOut: break;
    }
    return create(reversed, mirrored, parameter_);
}

void Eased::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    action_->startWithTarget(target);
}

void Eased::stop() {
    if (target_) action_->stop();
    TimedAction::stop();
}

void Eased::update(float t) {
    // The elastic and back curves pass values below 0 or above 1, so the wrapped action must cope
    // with progress outside that range.
    if (target_) action_->update(apply(curve_, parameter_, t));
}

}  // namespace engine
