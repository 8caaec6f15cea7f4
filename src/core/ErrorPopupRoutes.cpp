/*
 * Leads from an error popup to the logo or the title screen: the first way closes the popup and
 * darkens the screen meanwhile, the second wraps the title scene in a loading scene and that in a
 * transition.
 */
#include "core/ErrorPopupRoutes.h"

#include "core/LogoScene.h"
#include "core/SwitchScene.h"
#include "core/SceneFactory.h"
#include "core/TransitionSwitchScene.h"
#include "engine/Director.h"
#include "engine/Fade.h"
#include "ui/CSPopup.h"
#include "ui/ModalLayer.h"

void ErrorPopupRoutes::backToStart(CSPopup* popup) {
    popup->close([] { LogoScene::startOver(); });
    if (ModalLayer* dark = ModalLayer::create({0, 0, 0, 255})) {
        dark->setName("popup_darken");
        // Starts transparent, so that the fade darkens the screen gradually.
        dark->setOpacity(0);
        // Over the whole screen, wherever the popup sits.
        dark->setPosition(popup->toNodeSpace({0, 0}));
        popup->addChild(dark, 1000);
        dark->runAction(engine::Fade::in(kDarkenDuration));
    }
}

void ErrorPopupRoutes::toTitleScene() {
    engine::Scene* title = SceneFactory::createScene(SceneFactory::kTitle);
    engine::Scene* switchScene = title ? SwitchScene::createScene(title, kTransitionAnimationLoading) : nullptr;
    TransitionSwitchScene* transition = switchScene ? TransitionSwitchScene::create(switchScene, false) : nullptr;
    // A null at any step skips the later ones, and the current scene stays.
    if (!transition) return;
    transition->setAnimationType(kTransitionAnimationLoading);
    engine::Director::shared().replaceScene(transition);
}
