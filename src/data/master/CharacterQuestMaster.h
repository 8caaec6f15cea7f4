#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/CharacterQuestMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "character_quest_master", rows by "character_root_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class CharacterQuestMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "character_root_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "character_root_id"); }
    std::string getTableName() override { return "character_quest_master"; }
};

// The character quests, one per character family.
class CharacterQuestMaster : public CharacterQuestMasterBase<CharacterQuestMasterValueEx>,
                             public BaseSingle<CharacterQuestMaster> {
public:
    // The family whose quest the stage is (the lowest root id when several); 0 for none.
    int getCharacterRootIdFromStageId(int stageId) const;
};
