#include "quest/QuestScreens.h"

#include <memory>

#include "core/SceneFactory.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/StageMaster.h"
#include "quest/AreaSelectScene.h"
#include "quest/ContinentSelectScene.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/ResultScene.h"
#include "quest/StageSelectScene.h"
#include "quest/QuestFlowAnswers.h"
#include "quest/StoryManager.h"
#include "story/ConversationScene.h"
#include "ui/popup/NoticeScreens.h"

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

// A quest named by the arguments becomes the current one, on its own stage, area and continent,
// won in the turn given (also the speed reward's turn) with the overkills given.
void applyResultArguments(const SceneArgs& args) {
    auto read = [&args](const char* key) {
        auto it = args.find(key);
        return it == args.end() ? 0 : it->second.asInt();
    };
    const int quest = read("quest");
    if (quest == 0) return;
    StoryManager* story = StoryManager::getOrCreate();
    const int stage = StageMaster::getOrCreate()->getStageIdFromQuestId(quest);
    const int area = AreaMaster::getOrCreate()->getAreaIdFromStageId(stage);
    story->setQuestId(quest);
    story->setStageId(stage);
    story->setAreaId(area);
    story->setContinentId(ContinentMaster::getOrCreate()->getContinentIdFromAreaId(area));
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
        ContinentSelectScene::kScreenName, [](const SceneArgs&) { return ContinentSelectScene::createScene(); });
    SceneFactory::setMaker(
        AreaSelectScene::kScreenName,
        [](const SceneArgs& args) {
            applyQuestPosition(args, false);
            return AreaSelectScene::createScene();
        },
        {"continent"});
    SceneFactory::setMaker(
        StageSelectScene::kScreenName,
        [](const SceneArgs& args) {
            applyQuestPosition(args, true);
            return StageSelectScene::createScene();
        },
        {"continent", "area", "stage"});
    // The result of the won or skipped battle of the quest the quest state holds; from the
    // command line, of the quest, clear turn and overkill count given (the battle itself is the
    // account's entry record).
    SceneFactory::setMaker(
        ResultScene::kScreenName,
        [](const SceneArgs& args) {
            applyResultArguments(args);
            return ResultScene::createScene();
        },
        {"quest", "turn", "overkill"});
    QuestFlowProvider::install(std::make_unique<QuestFlowAnswers>());
    StoryManager::setConversationSceneMaker([](int conversationId, std::function<void()> onEnd) {
        return ConversationScene::createScene(conversationId, std::move(onEnd));
    });
}
