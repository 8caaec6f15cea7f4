/*
 * Splits the row's stage text into numbers once, then answers the questions about release and
 * quests by walking those stages through StageMaster. Quest ids are gathered in sets, so a quest
 * shared by several stages counts once, and isClear hands the story set to UserQuest. Only the
 * stage list is kept here, so no answer is cached.
 */
#include "data/master/AreaMasterValueEx.h"

#include "data/master/AreaCampaignMaster.h"
#include "data/master/RowReader.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"

AreaMasterValueEx::AreaMasterValueEx(const engine::ValueMap& row) : AreaMasterValueEx(RowReader(row)) {}

// The base constructor runs first, so stage_ids() already holds the text to split: "3:4:7" gives
// {3, 4, 7}.
AreaMasterValueEx::AreaMasterValueEx(const RowReader& read) : AreaMasterValue(read) { setStageIds(stage_ids()); }

void AreaMasterValueEx::setStageIds(const std::string& stageIds) { stage_id_list_ = RowReader::splitInts(stageIds, ":"); }

bool AreaMasterValueEx::isRelease() const {
    const StageMaster* stages = StageMaster::getOrCreate();
    for (int stageId : stage_id_list_) {
        if (stages->getValueFromPrimaryKey(stageId)->isRelease()) return true;
    }
    return false;
}

bool AreaMasterValueEx::isNext() const {
    const StageMaster* stages = StageMaster::getOrCreate();
    for (int stageId : stage_id_list_) {
        if (stages->getValueFromPrimaryKey(stageId)->isNext()) return true;
    }
    return false;
}

std::set<int> AreaMasterValueEx::getStoryQuestIds() const {
    const StageMaster* stages = StageMaster::getOrCreate();
    std::set<int> ids;
    for (int stageId : stage_id_list_) {
        const StageMasterValueEx* stage = stages->getValueFromPrimaryKey(stageId);
        // Quests of side stories therefore do not hold back isClear, while getAllQuestIds still
        // includes them.
        if (stage->isSideStory()) continue;
        for (int questId : stage->getStoryQuestIds()) ids.insert(questId);
    }
    return ids;
}

std::set<int> AreaMasterValueEx::getAllQuestIds() const {
    const StageMaster* stages = StageMaster::getOrCreate();
    std::set<int> ids;
    for (int stageId : stage_id_list_) {
        for (int questId : stages->getValueFromPrimaryKey(stageId)->getAllQuestIds()) ids.insert(questId);
    }
    return ids;
}

bool AreaMasterValueEx::isClear() const {
    return UserQuest::getOrCreate()->checkStateQuestIds(getStoryQuestIds(), PHPDefine::kUserQuestStateClear);
}

bool AreaMasterValueEx::isCostHalf() const {
    // Compares the one campaign picked for the area, so 37 counts only while it is that pick.
    return AreaCampaignMaster::getOrCreate()->getCampaignId(area_id()) == AreaCampaignMaster::kCampaignIdCostHalf;
}

bool AreaMasterValueEx::isEndStageId(int stageId) const {
    // The empty test must come first, as back() on an empty vector is undefined.
    return !stage_id_list_.empty() && stage_id_list_.back() == stageId;
}
