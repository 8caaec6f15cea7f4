/*
 * Creates key listeners whose handlers stay empty until set.
 */
#include "engine/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create() { return createObject<KeyListener>(); }

KeyListener::~KeyListener() = default;

}  // namespace engine
