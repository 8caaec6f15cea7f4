#pragma once

#include "support/EngineFixture.h"

namespace engine {
class Scene;
}

namespace support {

// A fresh engine running an empty scene that has had its first frame, so that nodes added to it
// are running and their listeners hear events at once.
class RunningSceneFixture : public EngineFixture {
protected:
    void SetUp() override;

    engine::Scene* scene = nullptr;
};

}  // namespace support
