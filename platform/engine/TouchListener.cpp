/*
 * Creates touch listeners and gives their destructor its one definition.
 */
#include "engine/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() { return createObject<TouchListener>(); }

TouchListener::~TouchListener() = default;

}  // namespace engine
