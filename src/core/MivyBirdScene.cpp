/*
 * Builds a static screen from a coloured background and a centred title.
 */
#include "core/MivyBirdScene.h"

#include "engine/Label.h"

bool MivyBirdScene::init() {
    if (!SceneBase::init()) return false;
    setName("MivyBirdScene");
    if (engine::ColorLayer* sky = engine::ColorLayer::create({112, 197, 206, 255}, 568, 320)) {
        sky->setName("sky");
        // Order -1 keeps the background behind children added at the default order.
        addChild(sky, -1);
    }
    if (engine::Label* title = engine::Label::createSystem("Mivy Bird", "", 32)) {
        title->setName("title");
        title->setAnchor({0.5f, 0.5f});
        title->setPosition(284, 200);
        addChild(title);
    }
    return true;
}
