/*
 * Hands the director an empty scene and steps one frame; before SetUp, scene is null.
 */
#include "support/RunningSceneFixture.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace support {

void RunningSceneFixture::SetUp() {
    EngineFixture::SetUp();
    scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    frames.step();
}

}  // namespace support
