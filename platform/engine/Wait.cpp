/*
 * Builds a pause through createObject, which receives the duration.
 */
#include "engine/Wait.h"

namespace engine {

Wait* Wait::create(float duration) { return createObject<Wait>(duration); }

}  // namespace engine
