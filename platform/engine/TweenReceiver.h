#pragma once

#include <string>

namespace engine {

// What a node implements to receive a value tween run on it without a function of its own.
class TweenReceiver {
public:
    virtual ~TweenReceiver() = default;
    virtual void onTweenValue(const std::string& key, float value) = 0;
};

}  // namespace engine
