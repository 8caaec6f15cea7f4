#include "debug/DRTestScene.h"

DRTestScene* DRTestScene::create() { return engine::createObject<DRTestScene>(); }

engine::Scene* DRTestScene::createScene() { return inPlainScene(create()); }

void DRTestScene::onEnter() {
    SceneBase::onEnter();
    built_ = true;
}
