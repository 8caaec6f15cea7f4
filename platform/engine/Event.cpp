#include "engine/Event.h"

namespace engine {

Event::~Event() = default;

}  // namespace engine
