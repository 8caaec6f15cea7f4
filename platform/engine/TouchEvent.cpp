/*
 * Builds a touch event from a phase and a touch.
 */
#include "engine/TouchEvent.h"

namespace engine {

TouchEvent::TouchEvent(TouchPhase phase, Touch* touch) : Event(EventKind::Touch), phase_(phase), touch_(touch) {}

TouchEvent::~TouchEvent() = default;

}  // namespace engine
