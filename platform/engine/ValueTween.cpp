/*
 * Interpolates linearly between two numbers and passes each result, with its key, to a function or
 * to the target node. A given function takes precedence over the node.
 */
#include "engine/ValueTween.h"

#include "engine/Node.h"
#include "engine/TweenReceiver.h"

namespace engine {

ValueTween* ValueTween::create(float duration, const std::string& key, float from, float to, Receiver receiver) {
    return createObject<ValueTween>(duration, key, from, to, std::move(receiver));
}

bool ValueTween::init(float duration, const std::string& key, float from, float to, Receiver receiver) {
    key_ = key;
    from_ = from;
    to_ = to;
    receiver_ = std::move(receiver);
    return initWithDuration(duration);
}

ValueTween* ValueTween::clone() const { return create(duration_, key_, from_, to_, receiver_); }

// Swaps the two ends and keeps the key and receiver, so the same consumer sees the values run
// backwards.
ValueTween* ValueTween::reverse() const { return create(duration_, key_, to_, from_, receiver_); }

void ValueTween::update(float t) {
    if (!target_) return;
    // At t == 1 the end value is used directly, since the formula may round to a neighbouring
    // float.
    float value = t == 1 ? to_ : from_ + (to_ - from_) * t;
    if (receiver_) {
        auto receiver = receiver_;  // the receiver may stop this tween while it runs
        receiver(key_, value);
    } else if (auto* node = dynamic_cast<TweenReceiver*>(target_)) {
        node->onTweenValue(key_, value);
    }
}

}  // namespace engine
