/*
 * Fills the popup from the player's current quest entry and ties each answer to a scene change.
 * Both answers close the popup first and change scene from the close callback. Resuming leaves the
 * suspended-battle file where it is, while giving up deletes it.
 */
#include "road/PopupQuestRestart.h"

#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "core/SceneBase.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuestEntry.h"
#include "home/HomeScene.h"

PopupQuestRestart* PopupQuestRestart::create() { return engine::createObject<PopupQuestRestart>(); }

bool PopupQuestRestart::init() {
    if (!CSPopup::init(kLayoutFile, kPanel, {"button_1", "button_4"})) return false;
    setName("PopupQuestRestart");
    const UserQuestEntryValueEx* entry = UserQuestEntry::getOrCreate()->getValue();
    // Without a quest entry the id is 0. A quest that is not found leaves the name label empty
    // instead of stopping the popup.
    const int questId = entry ? entry->quest_id() : 0;
    const QuestMasterValue* quest = QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId);
    setLabelString(std::string(kPanel) + ".Text_1_0", quest ? quest->name() : std::string());
    StageMaster* stages = StageMaster::getOrCreate();
    setLabelString(std::string(kPanel) + ".Text_1_0_0",
                   StageMaster::getEventDifficultName(stages->getEventDifficultyByQuestId(questId)));
    setCommonButtonCallbackShort("button_1", [this](engine::Node*) {
        close([] {
            if (!SceneBase::_sceneReplaceScene) return;
            if (engine::Scene* load = SceneBase::makeScene<BattleEnemyLoadScene>()) {
                SceneBase::replaceScene(load, kTransitionAnimationLoading);
            }
        });
    });
    setCommonButtonCallbackShort("button_4", [this](engine::Node*) { close(&PopupQuestRestart::closeUtil); });
    return true;
}

void PopupQuestRestart::open() {
    // The base call comes first so that the back-key handler set next is the one that stays in
    // force.
    CSPopup::open();
    // The back key gives the battle up, as "button_4" does.
    _escapeKeyCallback = [this] { close(&PopupQuestRestart::closeUtil); };
}

void PopupQuestRestart::closeUtil() {
    if (SceneBase::_sceneReplaceScene) {
        if (engine::Scene* home = HomeScene::createScene(HomeScene::kViewMain)) {
            SceneBase::replaceScene(home, kTransitionAnimationCurtain);
        }
    }
    // Outside the condition on purpose of the rule: the file goes even when no home scene could be
    // shown.
    EnemyBattleManager::removeSuspendedDataFile();
}
