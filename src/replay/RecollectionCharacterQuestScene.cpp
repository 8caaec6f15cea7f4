/*
 * Shows one character's replayable quest conversations as a single list. Loading starts with an
 * update check and holds until the client is idle. The first entry then builds the layout, finds
 * the character through RecollectionManager and fills the table from that character's stage. Later
 * entries, such as a return from a conversation, keep the built nodes and only clear touches.
 */
#include "replay/RecollectionCharacterQuestScene.h"

#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "replay/RecollectionCharacterQuestSceneLayer.h"
#include "replay/RecollectionSceneUtils.h"
#include "startup/DataManager.h"
#include "story/RecollectionManager.h"
#include "story/TableRecollectionCharacterQuestConversation.h"

bool RecollectionCharacterQuestScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&RecollectionCharacterQuestScene::sceneLoadStateStart);
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

bool RecollectionCharacterQuestScene::sceneLoadStateStart() { return RecollectionSceneUtils::isClientIdle(); }

void RecollectionCharacterQuestScene::onEnter() {
    SceneBase::onEnter();
    // A null layer_ marks the screen as unbuilt, so a failed load is tried again on the next entry
    // and a pop never adds a second list.
    if (!layer_) createLayout();
    // A touch begun before a conversation was pushed must not stay active after the pop.
    if (table_) table_->clearActiveTouches();
}

void RecollectionCharacterQuestScene::createLayout() {
    const RecollectionManager* replay = RecollectionManager::getOrCreate();
    const CharacterMasterValueEx* character =
        CharacterMaster::getOrCreate()->getValueFromPrimaryKey(replay->getCharacterQuestCharacterId());
    layer_ = loadLayout(RecollectionCharacterQuestSceneLayer::create(character->name()), RecollectionSceneUtils::heading(),
                        {{"return_button", [this](engine::Node*) { callbackReturnButton(); }}}, [this] { callbackReturnButton(); });
    if (!layer_) return;
    // The stage is reached in two steps: the character's root id keys the quest row, and that row
    // gives the stage id for the conversations.
    const int stageId = CharacterQuestMaster::getOrCreate()->getValueFromPrimaryKey(character->character_root_id())->stage_id();
    table_ = TableRecollectionCharacterQuestConversation::create(replay->getConversationData(stageId, 0));
    scrollBar_ = RecollectionSceneUtils::addList(layer_->searchChild("frame"), table_, kTablePosition, kScrollBarOffset);
    // Must follow addList, which gives the table its parent; a table without one becomes null
    // here, and onEnter checks for that.
    table_ = RecollectionSceneUtils::placed(table_);
}

void RecollectionCharacterQuestScene::callbackReturnButton() { RecollectionSceneUtils::replaceWithCharacterListReplay(); }
