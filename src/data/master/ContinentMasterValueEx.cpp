/*
 * Turns a continent's area list into an ordered set and answers the story map's questions from it.
 * Quest, progress and stage queries walk that set and look each area up in AreaMaster at call
 * time, while the clear state comes from UserQuest. The normal row names its hard-mode twin by id,
 * so the way back from hard to normal is a search.
 */
#include "data/master/ContinentMasterValueEx.h"

#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/RowReader.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"

ContinentMasterValueEx::ContinentMasterValueEx(const engine::ValueMap& row) : ContinentMasterValueEx(RowReader(row)) {}

ContinentMasterValueEx::ContinentMasterValueEx(const RowReader& read) : ContinentMasterValue(read) {
    // The base constructor has already read area_ids(), so the set can be built here: "3:1:3"
    // becomes 1 and 3.
    setAreaIds(area_ids());
}

void ContinentMasterValueEx::setAreaIds(const std::string& areaIds) {
    area_id_set_.clear();
    for (int areaId : RowReader::splitInts(areaIds, ":")) area_id_set_.insert(areaId);
}

std::set<int> ContinentMasterValueEx::getStoryQuestIds() const {
    const AreaMaster* areas = AreaMaster::getOrCreate();
    std::set<int> ids;
    for (int areaId : area_id_set_) {
        for (int questId : areas->getValueFromPrimaryKey(areaId)->getStoryQuestIds()) ids.insert(questId);
    }
    return ids;
}

std::set<int> ContinentMasterValueEx::getAllQuestIds() const {
    const AreaMaster* areas = AreaMaster::getOrCreate();
    std::set<int> ids;
    for (int areaId : area_id_set_) {
        for (int questId : areas->getValueFromPrimaryKey(areaId)->getAllQuestIds()) ids.insert(questId);
    }
    return ids;
}

// Only the ids from getStoryQuestIds() decide this; getAllQuestIds() plays no part.
bool ContinentMasterValueEx::isClear() const {
    return UserQuest::getOrCreate()->checkStateQuestIds(getStoryQuestIds(), PHPDefine::kUserQuestStateClear);
}

bool ContinentMasterValueEx::isNext() const {
    const AreaMaster* areas = AreaMaster::getOrCreate();
    for (int areaId : area_id_set_) {
        if (areas->getValueFromPrimaryKey(areaId)->isNext()) return true;
    }
    return false;
}

bool ContinentMasterValueEx::isEndAreaId(int areaId) const {
    // The emptiness test must come first, because rbegin() of an empty set may not be
    // dereferenced.
    return !area_id_set_.empty() && *area_id_set_.rbegin() == areaId;
}

int ContinentMasterValueEx::getNormalContinentId() const {
    if (!isHardMode()) return 0;
    // The link runs from normal to hard, so every row may have to be checked; the first match is
    // returned.
    for (const auto& [id, continent] : ContinentMaster::getOrCreate()->getValue()) {
        if (continent->hard_mode_continent_id() == continent_id()) return continent->continent_id();
    }
    return 0;
}

std::vector<int> ContinentMasterValueEx::getClearRewardStageIds() const {
    const ContinentMaster* continents = ContinentMaster::getOrCreate();
    std::vector<int> areaIds;
    auto addAreasOf = [&areaIds](const ContinentMasterValueEx& continent) {
        areaIds.insert(areaIds.end(), continent.area_id_set().begin(), continent.area_id_set().end());
    };
    if (isHardMode()) {
        addAreasOf(*this);
        if (int normalId = getNormalContinentId()) addAreasOf(*continents->getValueFromPrimaryKey(normalId));
    } else {
        // The hard twin's stages go ahead of the normal ones, and only once this continent's story
        // is clear; testing for a twin first keeps id 0 out of the lookup.
        if (isHardModeRelease() && isClear()) addAreasOf(*continents->getValueFromPrimaryKey(hard_mode_continent_id()));
        addAreasOf(*this);
    }
    const AreaMaster* areas = AreaMaster::getOrCreate();
    const StageMaster* stages = StageMaster::getOrCreate();
    std::vector<int> stageIds;
    for (int areaId : areaIds) {
        for (int stageId : areas->getValueFromPrimaryKey(areaId)->stage_id_list()) {
            if (!stages->getValueFromPrimaryKey(stageId)->clear_reward_comment().empty()) stageIds.push_back(stageId);
        }
    }
    return stageIds;
}
