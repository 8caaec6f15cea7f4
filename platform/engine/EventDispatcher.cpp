#include "engine/EventDispatcher.h"

namespace engine {

// No listener can be registered yet, so there is nothing to pause, resume or remove.
void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}

void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}

void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}

}  // namespace engine
