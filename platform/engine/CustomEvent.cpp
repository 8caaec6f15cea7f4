/*
 * Keeps its own copy of the name but only a bare pointer to the data.
 */
#include "engine/CustomEvent.h"

#include <utility>

namespace engine {

CustomEvent::CustomEvent(std::string name, void* userData)
    : Event(EventKind::Custom), name_(std::move(name)), userData_(userData) {}

CustomEvent::~CustomEvent() = default;

}  // namespace engine
