#include "minigame/MivyBirdScene.h"

#include "minigame/MivyBird.h"

engine::Scene* MivyBirdScene::createScene() {
    engine::Scene* scene = MivyBird::createPhysicsScene();
    MivyBirdScene* screen = MivyBirdScene::create();
    if (!scene || !screen) return nullptr;
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

MivyBirdScene* MivyBirdScene::create() {
    auto* screen = new (std::nothrow) MivyBirdScene();
    if (screen && screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

bool MivyBirdScene::init() {
    if (!SceneBase::init()) return false;
    setName("MivyBirdScene");
    return true;
}

void MivyBirdScene::onEnter() {
    SceneBase::onEnter();
    // Coming back from a pushed screen adds no second game.
    if (layerAdded_) return;
    layerAdded_ = true;
    if (MivyBird* bird = MivyBird::create()) addChild(bird);
}
