/*
 * Pairs a touch with its phase for delivery as an event.
 */
#pragma once

#include "engine/Event.h"

namespace engine {

class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One step of one touch.
class TouchEvent : public Event {
public:
    TouchEvent(TouchPhase phase, Touch* touch);
    ~TouchEvent() override;

    TouchPhase phase() const { return phase_; }
    Touch* touch() const { return touch_; }

private:
    TouchPhase phase_;
    // A plain pointer: the event neither retains nor releases the touch.
    Touch* touch_;
};

}  // namespace engine
