#pragma once

#include <functional>
#include <string>

#include "engine/TimedAction.h"

namespace engine {

// Runs a named value from one number to another over its duration and hands each value to a
// receiver: the given function, or else the node it runs on when that is a TweenReceiver. The last
// value handed over is exactly `to`; a tween stopped before its end hands over nothing more.
class ValueTween : public TimedAction {
public:
    using Receiver = std::function<void(const std::string& key, float value)>;

    // creation
    static ValueTween* create(float duration, const std::string& key, float from, float to, Receiver receiver = {});
    ValueTween() = default;  // public for createObject; use create()
    bool init(float duration, const std::string& key, float from, float to, Receiver receiver);

    // copies and reverses
    ValueTween* clone() const override;
    // From `to` back to `from`.
    ValueTween* reverse() const override;

    // running
    void update(float t) override;

    // state
    const std::string& key() const { return key_; }
    float from() const { return from_; }
    float to() const { return to_; }

private:
    std::string key_;
    float from_ = 0;
    float to_ = 0;
    Receiver receiver_;
};

}  // namespace engine
