/*
 * Decides which screen follows the downloads. proceed() looks at the suspended-battle file first:
 * with no battle to resume it runs the caller's route, otherwise it loads the battle or puts up
 * the restart popup and the route is not run. gotoNextScene() is the routing itself and depends
 * only on the main tutorial step. Where a scene is built by hand, SceneBase's replace hook is
 * checked first, so that no scene is created that could not be shown.
 */
#include "road/StartRoad.h"

#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "core/SceneBase.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "home/HomeScene.h"
#include "quest/StageSelectScene.h"
#include "quest/StoryManager.h"
#include "road/PopupQuestRestart.h"
#include "road/TutorialInputNameScene.h"
#include "story/ConversationScene.h"
#include "tutorial/TutorialService.h"

namespace {

// The screen the restart popup joins: the running scene's screen layer, else the scene itself.
engine::Node* runningScreen() {
    engine::Scene* running = engine::Director::shared().runningScene();
    engine::Node* screen = running ? running->childByTag(SceneBase::kSceneTag) : nullptr;
    return screen ? screen : running;
}

void showHome(TransitionAnimationType type) {
    if (!SceneBase::_sceneReplaceScene) return;
    if (engine::Scene* home = HomeScene::createScene(HomeScene::kViewMain)) SceneBase::replaceScene(home, type);
}

}  // namespace

int StartRoad::mainStep() {
    const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
    return tutorial ? tutorial->main_step : 0;
}

void StartRoad::proceed(const std::function<void()>& route) {
    EnemyBattleManager::getOrCreate();
    // A file that does not read back (cut, changed, not the game's) holds no battle to resume:
    // offering it would start one built from nothing, so it goes and the road runs on.
    if (EnemyBattleManager::existSuspendedDataFile() && EnemyBattleManager::readSuspendedDataFile().empty()) {
        EnemyBattleManager::removeSuspendedDataFile();
    }
    // Asked again rather than remembered, because the removal above may just have changed the
    // answer.
    if (!EnemyBattleManager::existSuspendedDataFile()) {
        if (route) route();
        return;
    }
    // Step 6 still goes straight to the battle load screen; step 7 is the first to reach the
    // popup.
    if (mainStep() < kAskRestartStep) {
        if (!SceneBase::_sceneReplaceScene) return;
        if (engine::Scene* load = SceneBase::makeScene<BattleEnemyLoadScene>()) {
            SceneBase::replaceScene(load, kTransitionAnimationLoading);
        }
        return;
    }
    engine::Node* screen = runningScreen();
    // The popup is only created when there is a node to hold it; with no running scene nothing
    // happens.
    PopupQuestRestart* popup = screen ? PopupQuestRestart::create() : nullptr;
    if (!popup) return;
    screen->addChild(popup);
    popup->open();
}

void StartRoad::gotoNextScene() {
    const int step = mainStep();
    // A missing tutorial row also reads as 0, so such a player gets the prologue.
    if (step <= 0) {
        if (!SceneBase::_sceneReplaceScene) return;
        if (engine::Scene* prologue = ConversationScene::createScene(kConversationPrologue, &StartRoad::onPrologueEnd)) {
            SceneBase::replaceScene(prologue, kTransitionAnimationCurtain);
        }
        return;
    }
    switch (step) {
        case 1: SceneBase::replaceScene<TutorialInputNameScene>(kTransitionAnimationLoading); return;
        case 2: showHome(kTransitionAnimationLoading); return;
        case 3: showHome(kTransitionAnimationCurtain); return;
        case 4: {
            // The first stage, whatever quest was current before.
            StoryManager* story = StoryManager::getOrCreate();
            story->setContinentId(1);
            story->setAreaId(1);
            story->setStageId(1);
            SceneBase::replaceScene<StageSelectScene>(kTransitionAnimationCurtain);
            return;
        }
        case 5:
            // The skip comes before showHome(), so the home scene is built with the tutorial
            // already moved on.
            TutorialService::getInstance()->skipToHomeTutorial();
            showHome(kTransitionAnimationLoading);
            return;
        // Step 6 and everything above it.
        default: showHome(kTransitionAnimationCurtain); return;
    }
}

void StartRoad::onPrologueEnd() {
    UserTutorial::getOrCreate()->sendClearPrologueRequest();
    SceneBase::replaceScene<TutorialInputNameScene>(kTransitionAnimationCurtain);
}
