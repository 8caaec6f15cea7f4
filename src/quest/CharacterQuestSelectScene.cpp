/*
 * Takes the player from the character-quest list to the support selection. Init posts the insert
 * request, whose reply refreshes UserQuest, and onEnter builds the layout, the drifting
 * background, the table and the popups once. When the transition has finished, a quest just
 * cleared is rewarded and StoryManager is reset for a new choice. A tap then stores the quest and
 * stage ids in StoryManager, which carries them to the next screen, as the scene change itself
 * passes no arguments.
 */
#include "quest/CharacterQuestSelectScene.h"

#include "core/HttpClientEx.h"
#include "core/SceneFactory.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableCell.h"
#include "quest/BackgroundAreaMap.h"
#include "quest/CharacterQuestSceneLayer.h"
#include "quest/FlashCharacterAwake.h"
#include "quest/FlashStoryReward.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/PopUpStoryActptMax.h"
#include "quest/StageSelectSceneMap.h"
#include "quest/StoryManager.h"
#include "quest/TableCharacterQuestSelect.h"
#include "startup/DataManager.h"
#include "ui/ScrollBar.h"
#include "ui/UISound.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

namespace {

constexpr const char* kScrollView = "scroll_view";
constexpr const char* kTableHolder = "quest_table_bg";
constexpr engine::Vec2 kTablePosition{5, 5};
constexpr float kScrollBarLift = 5.0f;

}  // namespace

CharacterQuestSelectScene::CharacterQuestSelectScene() = default;

CharacterQuestSelectScene::~CharacterQuestSelectScene() = default;

bool CharacterQuestSelectScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&CharacterQuestSelectScene::sceneLoadStateStart);
    // The escape key takes the return button's path; the null sender does no harm because the
    // callback ignores it.
    _escapeKeyCallback = [this] { callbackReturnButton(nullptr); };
    engine::Handle<CharacterQuestSelectScene> self(this);
    // The reply comes in after init has returned, so the callback reaches the scene through a
    // handle and not through a bare this.
    HttpClientEx::getInstance()->sendPost(kInsertPath, [self](engine::ValueMap& reply) { self->callbackInitRequest(reply); });
    return true;
}

bool CharacterQuestSelectScene::sceneLoadStateStart() {
    // While the insert request is still running the state answers false, so the update check is
    // not sent into a busy client.
    if (HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateBusy) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

// BackgroundAreaMap asks UserQuest which quests the player has, so areas and quests the server has
// just added count only after this has run.
void CharacterQuestSelectScene::callbackInitRequest(engine::ValueMap& reply) { UserQuest::getOrCreate()->setValue(reply, "quest"); }

void CharacterQuestSelectScene::update(float) {}

bool CharacterQuestSelectScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void CharacterQuestSelectScene::onTouchEnded(engine::Touch*, engine::Event*) {}

void CharacterQuestSelectScene::onEnter() {
    SceneBase::onEnter();
    // The layer doubles as the mark that the screen is built: a later onEnter stops here instead
    // of adding a second table and second popups.
    if (layer_) return;
    HeaderEx* frame = HeaderEx::create(Header::kHeadingLevelGauge);
    layer_ = loadLayout(CharacterQuestSceneLayer::create(), {frame, kZOrderStep},
                        {{"return_button", [this](engine::Node* sender) { callbackReturnButton(sender); }}}, nullptr);
    if (!layer_) return;
    if (frame) header_ = frame->getHeader();
    // Collected once; every later background map is drawn from this same list. If it is empty,
    // there is no background at all.
    areaIds_ = BackgroundAreaMap::createAlreadyInsertAreaIds();
    createMap();
    // Without any root id no table is made, table_ stays null and the layout's "non_sprite"
    // picture remains visible.
    if (!CharacterMaster::getOrCreate()->getCharacterQuestRootIds().empty()) {
        table_ = TableCharacterQuestSelect::create();
        engine::Node* holder = layer_->searchChild(kTableHolder);
        if (table_ && holder) {
            table_->setPosition(kTablePosition);
            holder->addChild(table_);
            if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0)) {
                bar->setPositionY(bar->position().y + kScrollBarLift);
                holder->addChild(bar);
            }
            table_->setTouchCallbackFuncForTableCell(
                TouchBase::ShortTouch, [this](TableViewEx* list, engine::ui::TableCell* cell, engine::Touch* touch) {
                    callbackQuestTableCell(list, cell, touch);
                });
            // Hidden only here, once the table really stands in the frame, so a failed table still
            // leaves the picture for an empty list.
            layer_->setVisibleFromNameList({"quest_table_bg.non_sprite"}, false, false);
        }
    }
    actptPopup_ = PopUpStoryActpt::create();
    if (actptPopup_) addChild(actptPopup_, actptPopup_->localZ() + kZOrderStep);
    actptMaxPopup_ = PopUpStoryActptMax::create();
    if (actptMaxPopup_) addChild(actptMaxPopup_, actptMaxPopup_->localZ() + kZOrderStep);
}

// Each map gets this method as its end callback, so one drift leads to the next until create
// returns null. Every round also changes StoryManager's area id, so that id says nothing about the
// player's own choice while this screen runs.
void CharacterQuestSelectScene::createMap() {
    if (!layer_) return;
    auto* scroll = layer_->searchChild<engine::ui::ScrollView>(kScrollView);
    if (!scroll) return;
    if (map_) map_->removeFromParent();
    map_ = BackgroundAreaMap::create(areaIds_, [this] { createMap(); });
    // The map drifts itself across the view; the view's own container stays put.
    if (map_) scroll->addChild(map_);
}

void CharacterQuestSelectScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    StoryManager* story = StoryManager::getOrCreate();
    const int questId = story->getClearQuestId();
    // Quest id 0 means that no clear brought the player here. A quest without a clear reward skips
    // the whole block.
    if (questId != 0 && !QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->clear_reward().empty()) {
        const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
        const bool last = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->isEndQuestId(questId);
        engine::Handle<CharacterQuestSelectScene> self(this);
        // The awakening starts from the reward's end callback, so the two play one after the
        // other. The stage id and the last-quest flag are captured by value, because this function
        // has long returned by then.
        if (FlashStoryReward* reward = FlashStoryReward::create([self, stageId, last](engine::RefCounted*) {
                if (!last) return;
                if (FlashCharacterAwake* awake = FlashCharacterAwake::create(stageId)) self->addChild(awake);
            })) {
            reward->addParent(this);
        }
    }
    // The cleared quest must be read before this reset. The flags and the event id are set after
    // it, so the story is left marked as a character quest whatever the reset does to them.
    story->reset();
    story->_characterQuestFlg = true;
    story->_evolutionQuestFlg = false;
    story->setEventId(0);
}

void CharacterQuestSelectScene::callbackQuestTableCell(engine::ui::TableView*, engine::ui::TableCell* cell, engine::Touch*) {
    if (!table_ || !cell) return;
    // A cell's index is a position in the table's root ids, so both must keep the same order; an
    // index outside the list is ignored.
    const std::vector<int> roots = table_->getCharacterRootIds();
    const long index = cell->idx();
    if (index < 0 || static_cast<size_t>(index) >= roots.size()) return;
    const CharacterQuestMasterValueEx* row =
        CharacterQuestMaster::getOrCreate()->getValueFromPrimaryKey(roots[static_cast<size_t>(index)]);
    if (!row->isSelect()) return;
    const int stageId = row->stage_id();
    // Takes the first uncleared quest in the stage's order: for quests 11, 12 and 13 with only 11
    // cleared it is 12. If all are cleared the id stays 0 and the tap does nothing.
    int questId = 0;
    for (int id : StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->questIds()) {
        if (!QuestMaster::getOrCreate()->getValueFromPrimaryKey(id)->isClear()) {
            questId = id;
            break;
        }
    }
    if (questId == 0) return;
    StoryManager* story = StoryManager::getOrCreate();
    // The gate comes before the sound and the two ids, so a refused entry stores neither a quest
    // nor a stage here.
    if (!story->checkQuestEntry(this, questId)) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    story->setQuestId(questId);
    story->setStageId(stageId);
    SceneBase::replaceScene(kFriendSelectScreen, {}, kTransitionAnimationLoading);
}

void CharacterQuestSelectScene::callbackReturnButton(engine::Node*) {
    // Leaving waits for the download request to call back. The callback captures nothing of this
    // scene, and it resets the story before the story screen is opened.
    DataManager::getOrCreate()->resourceDownloadRequest(this, [] {
        StoryManager* story = StoryManager::getOrCreate();
        story->reset();
        story->replaceStoryScene();
    });
}
