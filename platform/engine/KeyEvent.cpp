/*
 * Tags every key event with the Key kind at construction.
 */
#include "engine/KeyEvent.h"

namespace engine {

KeyEvent::KeyEvent(KeyCode code, bool pressed) : Event(EventKind::Key), code_(code), pressed_(pressed) {}

KeyEvent::~KeyEvent() = default;

}  // namespace engine
