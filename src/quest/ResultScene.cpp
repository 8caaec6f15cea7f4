/*
 * Sends the battle result while the screen is being built, holds the layer's count-up back until
 * the HTTP client is idle, and picks the next screen once the layer reports its end. init keeps a
 * picture of the account from before the result, and the roads out are later chosen by it.
 * Character, evolution and event quests return to their own lists by scene name; other quests go
 * through leaveByStoryRoad and replaceScene to a story map. The quest state in StoryManager is
 * shared with the other screens and reset on the way out, so what is needed afterwards is copied
 * first.
 */
#include "quest/ResultScene.h"

#include <utility>

#include "core/HttpClientEx.h"
#include "data/ini/ItemUtils.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserTutorial.h"
#include "engine/Log.h"
#include "quest/AreaSelectScene.h"
#include "quest/ContinentSelectScene.h"
#include "quest/EventManager.h"
#include "quest/ResultSceneLayer.h"
#include "quest/StageSelectScene.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"

namespace {

StoryManager& story() { return *StoryManager::getOrCreate(); }

// Without a tutorial record the step is 0, which onEnter handles like the other steps up to
// kLastBattle1Step.
int mainStep() {
    const UserTutorialValue* record = UserTutorial::getOrCreate()->getValue();
    return record ? record->main_step : 0;
}

// Main steps up to this one report the first tutorial battle; the next one the second.
constexpr int kLastBattle1Step = 3;
constexpr int kBattle2Step = 4;

}  // namespace

ResultScene::ResultScene() = default;

ResultScene::~ResultScene() = default;

bool ResultScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ResultScene::sceneLoadStateStart);
    const int questId = story().getQuestId();
    const QuestMasterValueEx* quest = QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId);
    const int skyId = quest->bg_sky_id() != 0 ? quest->bg_sky_id() : kDefaultSkyId;
    if (Field::Background* sky = Field::Background::create(engine::Vec2(0, 0), skyId, 0)) addChild(sky);
    if (Field::Scaffold* ground = Field::Scaffold::create(engine::Vec2(0, 0), quest->bg_id(), 0)) addChild(ground);
    layer_ = ResultSceneLayer::create();
    if (!layer_) return false;
    addChild(layer_);

    // The quest ids and the cleared state are taken before the result request at the end of init,
    // so they describe the account without this battle. leaveByStoryRoad hands the ids to
    // makeReleaseData.
    questIdsBefore_.clear();
    for (const auto& [key, row] : UserQuest::getOrCreate()->getValue()) questIdsBefore_.push_back(row->quest_id());
    const UserQuestValueEx* played = UserQuest::getOrCreate()->findQuest(questId);
    // A quest with no row yet and a quest with an uncleared row both count as a first clear; only
    // a row already cleared makes this false.
    firstClear_ = !(played && played->isClear());

    EventManager* events = EventManager::getOrCreate();
    if (story().getEventId() != 0 && events->isPointEvent()) {
        const UserQuestEntryValueEx* entry = UserQuestEntry::getOrCreate()->getValue();
        events->setAddPoint(entry ? entry->add_event_point() : 0);
    }
    UserQuestEntry::getOrCreate()->battleResultRequest(nullptr);
    return true;
}

bool ResultScene::sceneLoadStateStart() {
    // A failed result waits behind its retry popup too: the count-up shows what the reply gave.
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    layer_->startBaseFrame();
    return true;
}

// This runs again when the scene is re-entered. openRewardBox then picks up the boxes still
// closed, and does nothing outside the reward step, while firstEntry_ keeps the tutorial request
// from going out twice.
void ResultScene::onEnter() {
    SceneBase::onEnter();
    if (layer_) layer_->openRewardBox();
    scheduleUpdate();
    if (!firstEntry_) return;
    firstEntry_ = false;
    const int step = mainStep();
    if (step <= kLastBattle1Step) {
        UserTutorial::getOrCreate()->sendClearBattle1Request();
    } else if (step == kBattle2Step) {
        UserTutorial::getOrCreate()->sendClearBattle2Request();
    }
}

// Accepts the touch wherever it lands; the work is done on release.
bool ResultScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ResultScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (layer_) layer_->skip();
}

void ResultScene::update(float dt) {
    SceneBase::update(dt);
    if (left_ || !layer_ || !layer_->getEndFlg()) return;
    // Set before any road is taken, so a further update cannot leave a second time.
    left_ = true;
    unscheduleUpdate();
    StoryManager& quest = story();
    const int questId = quest.getQuestId();
    const int clearConversation = QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->clear_conversation_id();
    // The quest id and conversation id are read before this runs, because it resets the quest
    // state. They are stored again after the reset, which would otherwise come too late and could
    // clear them.
    auto clearRoad = [&quest, questId, clearConversation] {
        quest.reset();
        quest.setClearQuestId(questId);
        quest.setStoryConversationId(clearConversation);
    };
    auto toScreen = [](const char* screen) {
        return [screen] { SceneBase::replaceScene(screen, {}, kTransitionAnimationLoading); };
    };
    // The order of these checks decides: the character flag wins over the evolution flag, and both
    // win over an event id. Each is read before clearRoad resets the state.
    if (quest._characterQuestFlg) {
        clearRoad();
        conversationOrDownload(toScreen(kCharacterQuestSelectScreen));
        return;
    }
    if (quest._evolutionQuestFlg) {
        clearRoad();
        conversationOrDownload(toScreen(kEvolutionQuestScreen));
        return;
    }
    if (quest.getEventId() != 0) {
        clearRoad();
        EventManager* events = EventManager::getOrCreate();
        if (firstClear_) events->setEventClear();
        // The road out does not wait for this reply: the conversation or download starts right
        // after the request is sent.
        if (events->isPointEvent()) {
            engine::ValueMap params{{"id", engine::Value(events->getEventManagementId())}};
            HttpClientEx::getInstance()->sendPost(
                kPointRewardConfPath, params, [](engine::ValueMap& reply) { ItemUtils::itemFormatResponse(reply); });
        }
        conversationOrDownload(toScreen(kEventQuestSelectScreen));
        return;
    }
    leaveByStoryRoad();
}

void ResultScene::leaveByStoryRoad() {
    StoryManager& quest = story();
    const int questId = quest.getQuestId();
    // The position is copied before the reset. A repeated clear goes straight back to that stage
    // map, without storing a clear conversation or making release data.
    const int continent = quest.getContinentId();
    const int area = quest.getAreaId();
    const int stage = quest.getStageId();
    quest.reset();
    if (!firstClear_) {
        replaceScene(continent, area, stage);
        return;
    }
    quest.setClearQuestId(questId);
    quest.setStoryConversationId(QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->clear_conversation_id());
    quest.makeReleaseData(questId, questIdsBefore_);
    // For a quest in continent 2, area 5, stage 12, a released stage returns to (2, 5, 12), a
    // released area to (2, 0, 0), and a released continent or hard mode to (0, 0, 0).
    switch (quest.getReleaseKind()) {
        case StoryManager::kReleaseNone:
        case StoryManager::kReleaseStage:
        case StoryManager::kReleaseContinentClear:
            replaceScene(continent, area, stage);
            break;
        case StoryManager::kReleaseContinent:
        case StoryManager::kReleaseHardMode:
        case StoryManager::kReleaseContinentAndHardMode:
        case StoryManager::kReleaseHardModeClear:
            replaceScene(0, 0, 0);
            break;
        case StoryManager::kReleaseArea:
            replaceScene(continent, 0, 0);
            break;
        default:
            // No road leads on from a kind the release data never makes: the player stays.
            engine::Log::warning("quest", "the result has no road for its release kind");
            break;
    }
}

void ResultScene::replaceScene(int continentId, int areaId, int stageId) {
    StoryManager& quest = story();
    quest.setContinentId(continentId);
    quest.setAreaId(areaId);
    quest.setStageId(stageId);
    // The release kind is read when this callback runs, after the conversation and the download,
    // and not when it is handed over.
    conversationOrDownload([] {
        StoryManager& held = story();
        switch (held.getReleaseKind()) {
            case StoryManager::kReleaseContinent:
                SceneBase::replaceScene<ContinentSelectScene>(kTransitionAnimationLoading);
                break;
            case StoryManager::kReleaseHardMode:
            case StoryManager::kReleaseContinentAndHardMode:
            case StoryManager::kReleaseHardModeClear: {
                // The position was stored as zeros for these kinds, so the continent is found
                // again from the cleared quest, up through its stage and area. This needs the
                // clear quest id that leaveByStoryRoad set.
                const int stage = StageMaster::getOrCreate()->getStageIdFromQuestId(held.getClearQuestId());
                const int area = AreaMaster::getOrCreate()->getAreaIdFromStageId(stage);
                held.setContinentId(ContinentMaster::getOrCreate()->getContinentIdFromAreaId(area));
                SceneBase::replaceScene<AreaSelectScene>(kTransitionAnimationLoading);
                break;
            }
            case StoryManager::kReleaseArea:
                SceneBase::replaceScene<AreaSelectScene>(kTransitionAnimationLoading);
                break;
            default:
                SceneBase::replaceScene<StageSelectScene>(kTransitionAnimationLoading);
                break;
        }
    });
}

void ResultScene::conversationOrDownload(std::function<void()> next) {
    auto download = [this, next = std::move(next)] { DataManager::getOrCreate()->resourceDownloadRequest(this, next); };
    // When a conversation starts, it is handed the download to run afterwards; when none does, the
    // download runs at once. The download step uses the scene itself, which therefore has to
    // outlive the conversation.
    if (!story().startStoryConversation(download)) download();
}
