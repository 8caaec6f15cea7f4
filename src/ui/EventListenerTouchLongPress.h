#pragma once

#include <functional>

#include "engine/TouchListener.h"

namespace engine {
class Scheduler;
}

// A touch listener that calls `_longPressCallback` once when its node has been held for
// `_longPressTime` seconds without the finger moving away. Register it on a node in drawing
// order.
class EventListenerTouchLongPress : public engine::TouchListener {
public:
    // creation
    static EventListenerTouchLongPress* create();
    bool init();
    EventListenerTouchLongPress() = default;
    ~EventListenerTouchLongPress() override;

    // Seconds; callers set both directly.
    float _longPressTime = 1.0f;
    std::function<void()> _longPressCallback;

    void update(float dt);
    float elapsed() const { return elapsed_; }

private:
    engine::Scheduler* scheduler_ = nullptr;
    float elapsed_ = 0;
};
