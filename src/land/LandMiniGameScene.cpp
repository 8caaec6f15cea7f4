/*
 * Shows the mini game facility with the stored high score and starts the game from a tap on its
 * panel. The layout state fills the label and then attaches a touch listener, which needs the
 * layout to be there. The listener asks onPanel both when the touch begins and when it ends, and a
 * touch that passes both tests replaces this screen with the game.
 */
#include "land/LandMiniGameScene.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "lib/StrUtils.h"
#include "minigame/MivyBirdScene.h"
#include "minigame/MivyBirdStateHiScore.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"

bool LandMiniGameScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&LandMiniGameScene::sceneLoadStateLayout);
    return true;
}

bool LandMiniGameScene::sceneLoadStateLayout() {
    // Cleared first, so that loading is over on the early return without a layout as well.
    setSceneLoadState(nullptr);
    layout_ = addLandLayout(kLayoutFile);
    if (!layout_) return true;
    layout_->setLabelString("mini_game01.hi_score.num", qfn::StrUtils::numberFormat(MivyBirdStateHiScore().getHiScore()));
    attachMiniGameTouchListener();
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand, PHPDefine::kSub1TutorialMiniGame);
    return true;
}

bool LandMiniGameScene::onPanel(const engine::Vec2& world) const {
    engine::Node* panel = layout_ ? layout_->searchChild(kPanel) : nullptr;
    if (!panel || !panel->parent()) return false;
    // The bounding box is in the parent's coordinates, so the world point is converted to the
    // parent's space and not to the panel's own.
    return panel->boundingBox().contains(panel->parent()->toNodeSpace(world));
}

void LandMiniGameScene::attachMiniGameTouchListener() {
    engine::Node* panel = layout_ ? layout_->searchChild(kPanel) : nullptr;
    if (!panel) return;
    auto* listener = engine::TouchListener::createFor(this, &LandMiniGameScene::onPanelTouchBegan, nullptr,
                                                      &LandMiniGameScene::onPanelTouchEnded);
    if (!listener) return;
    // A touch accepted by onPanelTouchBegan is kept from the listeners after this one; one outside
    // the panel is refused there and passes on.
    listener->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, panel);
}

bool LandMiniGameScene::onPanelTouchBegan(engine::Touch* touch, engine::Event*) { return onPanel(touch->location()); }

void LandMiniGameScene::onPanelTouchEnded(engine::Touch* touch, engine::Event*) {
    // Tested again at the release, so sliding off the panel before letting go cancels the start.
    if (!onPanel(touch->location())) return;
    // The land form's exit comes back to a new facility screen.
    if (engine::Scene* game = MivyBirdScene::createSceneForLand(
            [] { SceneBase::replaceScene<LandMiniGameScene>(kTransitionAnimationLoading); })) {
        // The exit action handed to the game captures nothing, since this scene has been replaced
        // by the time it runs.
        replaceScene(game, kTransitionAnimationLoading);
    }
}

void LandMiniGameScene::callbackReturn(engine::Node*) {
    replaceScene(LandScreenNames::kMain, {}, kTransitionAnimationLoading);
}
