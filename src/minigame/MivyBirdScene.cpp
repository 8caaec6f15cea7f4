/*
 * Wraps the bird game in a screen inside a physics scene. The factories only prepare the scene and
 * the screen; the game layer is created on the first onEnter, which picks the normal or the land
 * form from landMode_.
 */
#include "minigame/MivyBirdScene.h"

#include "minigame/MivyBird.h"

engine::Scene* MivyBirdScene::createScene() {
    engine::Scene* scene = MivyBird::createPhysicsScene();
    MivyBirdScene* screen = MivyBirdScene::create();
    if (!scene || !screen) return nullptr;
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

engine::Scene* MivyBirdScene::createSceneForLand(std::function<void()> exitToLand) {
    engine::Scene* scene = MivyBird::createPhysicsScene();
    MivyBirdScene* screen = MivyBirdScene::create();
    if (!scene || !screen) return nullptr;
    // Both fields must be set before the screen enters, because onEnter reads them once.
    screen->landMode_ = true;
    screen->exitToLand_ = std::move(exitToLand);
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
    // Set before creation is tried, so a failed attempt is not repeated on the next entry.
    layerAdded_ = true;
    if (!landMode_) {
        if (MivyBird* bird = MivyBird::create()) addChild(bird);
        return;
    }
    if (MivyBird* bird = MivyBird::createForLand()) {
        // The callback may be set right away, even while the images load; the layer keeps it until
        // its container exists.
        bird->setExitToLand(exitToLand_);
        addChild(bird);
    }
}
