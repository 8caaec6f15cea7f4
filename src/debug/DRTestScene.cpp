/*
 * Runs the base scene's entry and only notes that it happened.
 */
#include "debug/DRTestScene.h"

DRTestScene* DRTestScene::create() { return engine::createObject<DRTestScene>(); }

void DRTestScene::onEnter() {
    SceneBase::onEnter();
    built_ = true;
}
