/*
 * Answers questions about stages by id or by quest, the latter through an index from quest id to
 * stage id. createMember has to run after the rows are stored, since it builds that index from
 * their parsed quest lists.
 */
#include "data/master/StageMaster.h"

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

bool StageMaster::createMember() {
    questToStage_.clear();
    for (const auto& [stageId, stage] : getValue()) {
        // Assignment overwrites, so the stage visited last keeps a shared quest.
        for (int questId : stage->questIds()) questToStage_[questId] = stageId;
    }
    return true;
}

int StageMaster::getStageIdFromQuestId(int questId) const {
    auto it = questToStage_.find(questId);
    return it == questToStage_.end() ? 0 : it->second;
}

bool StageMaster::isInvasionStage(int stageId) const { return getValueFromPrimaryKey(stageId)->invasion_num() > 0; }

bool StageMaster::isNextTo(int stageIdA, int stageIdB) {
    const StageMaster* stages = getOrCreate();
    // Links may be listed on one side only, so both directions are tried and the argument order
    // does not matter.
    return stages->getValueFromPrimaryKey(stageIdA)->nextStageIds().count(stageIdB) != 0 ||
           stages->getValueFromPrimaryKey(stageIdB)->nextStageIds().count(stageIdA) != 0;
}

int StageMaster::getEventDifficultyByQuestId(int questId) const {
    const StageMasterValueEx* stage = getValueFromPrimaryKey(getStageIdFromQuestId(questId));
    const std::vector<std::string> pieces = qfn::StrUtils::split(stage->event_difficult(), ":");
    const std::vector<int>& questIds = stage->questIds();
    int difficulty = -1;
    for (size_t i = 0; i < questIds.size(); ++i) {
        // With quests "101:102:103" and difficulties "0:2", 101 gives 0, 102 gives 2, and 103 has
        // no piece and stays -1. Should a quest be listed twice, its last position with a number
        // wins.
        if (questIds[i] != questId || i >= pieces.size() || pieces[i].empty()) continue;
        // A piece that is not a number leaves the difficulty as it was.
        if (auto value = RowReader::toDecimal(pieces[i])) difficulty = *value;
    }
    return difficulty;
}

std::string StageMaster::getEventDifficultName(int difficulty) {
    switch (difficulty) {
        case 0: return "Easy";
        case 1: return "Normal";
        case 2: return "Hard";
        case 3: return "Very Hard";
        case 4: return "Death";
        default: return "";
    }
}
