#pragma once

#include <map>
#include <string>

#include "data/master/BaseMasterData1.h"
#include "data/master/StageMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "stage_master", rows by "stage_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class StageMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "stage_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "stage_id"); }
    std::string getTableName() override { return "stage_master"; }
};

// The stages, with the quest-to-stage index rebuilt at every load.
class StageMaster : public StageMasterBase<StageMasterValueEx>, public BaseSingle<StageMaster> {
public:
    // A quest listed by several stages belongs to the highest stage id.
    bool createMember() override;
    void deleteMember() override { questToStage_.clear(); }

    // 0 when no stage lists the quest.
    int getStageIdFromQuestId(int questId) const;
    // False for a stage the table does not hold.
    bool isInvasionStage(int stageId) const;
    // Either stage lists the other among its next stages.
    static bool isNextTo(int stageIdA, int stageIdB);
    // The difficulty at the quest's position in its stage; -1 when it has none.
    int getEventDifficultyByQuestId(int questId) const;
    // "Easy" to "Death" for 0 to 4; "" for any other number.
    static std::string getEventDifficultName(int difficulty);

private:
    std::map<int, int> questToStage_;
};
