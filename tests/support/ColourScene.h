#pragma once

#include "engine/Geometry.h"

namespace engine {
class Scene;
}

namespace support {

// A scene holding one full-size colour layer named "Background": a frame of known pixels.
engine::Scene* colourScene(const engine::Color4& colour);

}  // namespace support
