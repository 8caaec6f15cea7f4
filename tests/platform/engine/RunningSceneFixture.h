#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"

namespace engine_test {

// A fresh director running an empty scene that has had its first frame, so that nodes added to
// it are running and their listeners hear events at once.
class RunningSceneFixture : public support::EngineFixture {
protected:
    void SetUp() override {
        support::EngineFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        frames.step();
    }

    engine::Scene* scene = nullptr;
};

}  // namespace engine_test
