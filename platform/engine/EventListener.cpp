/*
 * Defines the listener base's virtual destructor out of line, with default behaviour.
 */
#include "engine/EventListener.h"

namespace engine {

EventListener::~EventListener() = default;

}  // namespace engine
