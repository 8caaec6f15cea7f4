/*
 * Builds the announcement from the cleared quest's id alone, finding the stage from the quest and
 * the area from the stage, so StoryManager must hold that id before create is called.
 */
#include "quest/FlashStoryReward.h"

#include "ui/LabelEx.h"

#include "data/master/AreaMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "quest/StoryManager.h"

FlashStoryReward* FlashStoryReward::create(const EndCallback& onEnd) { return engine::createObject<FlashStoryReward>(onEnd); }

bool FlashStoryReward::init(const EndCallback& onEnd) {
    const int questId = StoryManager::getOrCreate()->getClearQuestId();
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    const int areaId = AreaMaster::getOrCreate()->getAreaIdFromStageId(stageId);
    const AreaMasterValueEx* area = AreaMaster::getOrCreate()->getValueFromPrimaryKey(areaId);
    const std::string title = area->isEndStageId(stageId) ? area->name()
                                                          : StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name();
    // An empty reward is not turned away here; FlashStoryClear checks for one before it creates
    // the announcement.
    return FlashRewardBase::init(1, title, QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->clear_reward(), onEnd);
}
