#include "quest/QuestScreens.h"

#include <memory>

#include "core/SceneFactory.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/StageMaster.h"
#include "quest/AreaSelectScene.h"
#include "quest/CharacterQuestSelectScene.h"
#include "quest/ContinentSelectScene.h"
#include "quest/FriendSelectScene.h"
#include "quest/QuestLeaveScene.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/ResultScene.h"
#include "quest/StageSelectScene.h"
#include "quest/QuestFlowAnswers.h"
#include "quest/StoryManager.h"
#include "story/ConversationScene.h"
#include "popup/NoticeScreens.h"

namespace {

// The continent, area and stage a story map opens on, when the arguments name them: the
// continent defaults to the first, the area to the continent's first and the stage to none.
void applyQuestPosition(const SceneArgs& args, bool withArea) {
    auto read = [&args](const char* key) {
        auto it = args.find(key);
        return it == args.end() ? 0 : it->second.asInt();
    };
    StoryManager* story = StoryManager::getOrCreate();
    const int continent = read("continent");
    story->setContinentId(continent != 0 ? continent : ContinentMaster::kFirstContinentId);
    if (!withArea) return;
    int area = read("area");
    if (area == 0) {
        const auto& areas = ContinentMaster::getOrCreate()->getValueFromPrimaryKey(story->getContinentId())->area_id_set();
        if (!areas.empty()) area = *areas.begin();
    }
    story->setAreaId(area);
    story->setStageId(read("stage"));
}

// The quest the arguments name, with the stage, area and continent it lies in, as a quest tap on
// the stage map leaves them; without one the quest state stays as it is.
void applyQuest(const SceneArgs& args) {
    auto it = args.find("quest");
    const int questId = it == args.end() ? 0 : it->second.asInt();
    if (questId == 0) return;
    StoryManager* story = StoryManager::getOrCreate();
    story->setQuestId(questId);
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    const int areaId = AreaMaster::getOrCreate()->getAreaIdFromStageId(stageId);
    story->setStageId(stageId);
    story->setAreaId(areaId);
    story->setContinentId(ContinentMaster::getOrCreate()->getContinentIdFromAreaId(areaId));
}

// The quest the arguments name becomes the current one, won in the turn given (also the speed
// reward's turn) with the overkills given.
void applyResultArguments(const SceneArgs& args) {
    auto read = [&args](const char* key) {
        auto it = args.find(key);
        return it == args.end() ? 0 : it->second.asInt();
    };
    if (read("quest") == 0) return;
    applyQuest(args);
    StoryManager* story = StoryManager::getOrCreate();
    story->setClearTurn(read("turn"));
    story->setSpeedRewardTurn(read("turn"));
    story->setOverKillCnt(read("overkill"));
}

}  // namespace

void installQuestScreens() {
    SceneFactory::setPopupMaker(NoticeScreens::kStoryActpt,
                                [](const SceneArgs&) -> engine::Node* { return PopUpStoryActpt::create(); });
    // The story maps, on the continent, area and stage their arguments name (the first
    // continent and its first area when left out).
    SceneFactory::setMaker(
        ContinentSelectScene::kScreenName, SceneBase::maker<ContinentSelectScene>());
    SceneFactory::setMaker(
        AreaSelectScene::kScreenName,
        [](const SceneArgs& args) {
            applyQuestPosition(args, false);
            return SceneBase::makeScene<AreaSelectScene>();
        },
        {"continent"});
    SceneFactory::setMaker(
        StageSelectScene::kScreenName,
        [](const SceneArgs& args) {
            applyQuestPosition(args, true);
            return SceneBase::makeScene<StageSelectScene>();
        },
        {"continent", "area", "stage"});
    // The result of the won or skipped battle of the quest the quest state holds; from the
    // command line, of the quest, clear turn and overkill count given (the battle itself is the
    // account's entry record).
    SceneFactory::setMaker(
        ResultScene::kScreenName,
        [](const SceneArgs& args) {
            applyResultArguments(args);
            return SceneBase::makeScene<ResultScene>();
        },
        {"quest", "turn", "overkill"});
    // The character quests (the quest state is reset on arrival).
    SceneFactory::setMaker(CharacterQuestSelectScene::kScreenName,
                           SceneBase::maker<CharacterQuestSelectScene>());
    // The support selection and the departure, for the quest their argument names (else the
    // quest state's).
    SceneFactory::setMaker(
        FriendSelectScene::kScreenName,
        [](const SceneArgs& args) {
            applyQuest(args);
            return SceneBase::makeScene<FriendSelectScene>();
        },
        {"quest"});
    SceneFactory::setMaker(
        QuestLeaveScene::kScreenName,
        [](const SceneArgs& args) {
            applyQuest(args);
            return SceneBase::makeScene<QuestLeaveScene>();
        },
        {"quest"});
    QuestFlowProvider::install(std::make_unique<QuestFlowAnswers>());
    StoryManager::setConversationSceneMaker([](int conversationId, std::function<void()> onEnd) {
        return ConversationScene::createScene(conversationId, std::move(onEnd));
    });
}
