/*
 * Answers questions about the open quests by combining their rows with the master tables, which
 * lead from a quest to its stage, area and continent.
 */
#include "data/user/UserQuest.h"

#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/StageMaster.h"

bool UserQuest::checkStateQuestIds(const std::set<int>& questIds, int state) const {
    for (int questId : questIds) {
        // A quest that is not open fails the test just like one in another state.
        const UserQuestValueEx* row = findQuest(questId);
        if (!row || row->state() != state) return false;
    }
    return true;
}

bool UserQuest::isContinentMove() const {
    const StageMaster* stages = StageMaster::getOrCreate();
    const AreaMaster* areas = AreaMaster::getOrCreate();
    const ContinentMaster* continents = ContinentMaster::getOrCreate();
    const int firstContinentId = continents->getFirstContinentMasterData()->continent_id();
    for (const auto& [questId, row] : getValue()) {
        const int areaId = areas->getAreaIdFromStageId(stages->getStageIdFromQuestId(questId));
        const int continentId = continents->getContinentIdFromAreaId(areaId);
        // An id of 0 stands for no continent and has to be skipped before the lookup below, whose
        // result is used directly.
        if (continentId == 0 || continentId == firstContinentId) continue;
        if (!continents->getValueFromPrimaryKey(continentId)->isHardMode()) return true;
    }
    return false;
}
