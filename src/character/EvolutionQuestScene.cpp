/*
 * Chooses the screen from the state of the running evolution, then lists the quests of its stage.
 * createScene settles the cases with nothing to list; init then reads the running record without
 * testing for one, so it needs an evolution in progress. A tapped cell is turned into a quest id,
 * and after the entry check the choice is written into the shared StoryManager before the
 * departure scene replaces this one.
 */
#include "character/EvolutionQuestScene.h"

#include "character/CharacterScreenNames.h"
#include "character/EvolutionBribePopup.h"
#include "character/EvolutionCancelPopup.h"
#include "character/EvolutionClearAnimationScene.h"
#include "character/EvolutionQuestSceneLayer.h"
#include "character/TableEvolutionQuest.h"
#include "core/HttpClientEx.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "engine/ui/TableCell.h"
#include "quest/QuestLeaveScene.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "ui/ScrollBar.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

engine::Scene* EvolutionQuestScene::createScene() {
    const int uId = UserCharacter::getOrCreate()->getEvolutionProgUID();
    // Nothing runs (cancelled, completed elsewhere): there is nothing to list or complete.
    if (uId == 0) return SceneFactory::createScene(CharacterScreenNames::kEvolution);
    // The pointer is dereferenced directly, which relies on the test for 0 above; keep that test
    // first.
    const UserCharacterValueEx& running = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    // A cleared stage leads to the clear animation for the pair of base and target ids, so the
    // quest list is not created in that case.
    if (StageMaster::getOrCreate()->getValueFromPrimaryKey(running.evolution_stage_id())->isClear()) {
        return EvolutionClearAnimationScene::createScene(running.character_id(), running.evolution_character_id(), true);
    }
    return inPlainScene(create());
}

bool EvolutionQuestScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&EvolutionQuestScene::sceneLoadStateStart);
    // The last argument shares the return button's handler and passes null as the sender, so that
    // handler must not use its argument.
    layout_ = loadLayout(EvolutionQuestSceneLayer::create(), HeaderEx::create(Header::kHeadingCharacter),
                         {
                             {"bribe_button", [this](engine::Node* n) { callbackBribeButton(n); }},
                             {"cancel_button", [this](engine::Node* n) { callbackCancelButton(n); }},
                             {"return_button", [this](engine::Node* n) { callbackReturnButton(n); }},
                         },
                         [this] { callbackReturnButton(nullptr); });
    if (!layout_) return false;


    const UserCharacterValueEx& running =
        *UserCharacter::getOrCreate()->getValueFromPrimaryKey(UserCharacter::getOrCreate()->getEvolutionProgUID());
    table_ = TableEvolutionQuest::create(running.evolution_stage_id());
    if (table_) {
        if (engine::Node* frame = layout_->searchChild("quest_table_bg")) frame->addChild(table_);
        table_->setTouchCallbackFuncForTableCell(
            TouchBase::ShortTouch,
            [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) { callbackQuestTableCell(table, cell, touch); });
        table_->reloadData();
    }
    bribePopup_ = EvolutionBribePopup::create();
    // The order of 100 keeps the popups above the layout; both are made once here and only opened
    // later by their buttons.
    if (bribePopup_) addChild(bribePopup_, 100);
    cancelPopup_ = EvolutionCancelPopup::create();
    if (cancelPopup_) addChild(cancelPopup_, 100);
    if (table_) {
        // The bar is created from table_, so it has to come after the table, and it joins the same
        // frame node.
        if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0)) {
            if (engine::Node* frame = layout_->searchChild("quest_table_bg")) frame->addChild(bar);
        }
    }
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

bool EvolutionQuestScene::sceneLoadStateStart() {
    // Returning false while a request is pending holds the scene in its load state; it passes once
    // the HTTP client is idle.
    return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle;
}

void EvolutionQuestScene::callbackQuestTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    if (!table_ || !cell) return;
    const int questId = table_->getQuestIdFromCellIdx(cell->idx());
    // An id of 0 means the cell stands for no quest, and the tap is ignored.
    if (questId == 0) return;
    StoryManager* story = StoryManager::getOrCreate();
    // The check comes before the reset, so a refused quest skips all the writes to StoryManager
    // below.
    if (!story->checkQuestEntry(this, questId)) return;
    // The reset precedes the setters, so that the stage, quest and flags set below are what is
    // left when QuestLeaveScene opens.
    story->reset();
    story->setStageId(StageMaster::getOrCreate()->getStageIdFromQuestId(questId));
    story->setQuestId(questId);
    story->_evolutionQuestFlg = true;
    story->_characterQuestFlg = false;
    story->setEventId(0);
    SceneBase::replaceScene<QuestLeaveScene>(kTransitionAnimationLoading);
}

void EvolutionQuestScene::callbackBribeButton(engine::Node*) {
    if (bribePopup_) bribePopup_->open();
}

void EvolutionQuestScene::callbackCancelButton(engine::Node*) {
    if (cancelPopup_) cancelPopup_->open();
}

void EvolutionQuestScene::callbackReturnButton(engine::Node*) {
    replaceScene(CharacterScreenNames::kEvolution, {}, kTransitionAnimationLoading);
}
