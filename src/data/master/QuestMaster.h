#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/QuestMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "quest_master", rows by "quest_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class QuestMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "quest_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "quest_id"); }
    std::string getTableName() override { return "quest_master"; }

protected:
    // Rows land by id and nothing else: they may come in any order.
    int rowsStoredById() const override { return static_cast<int>(this->rows_.size()); }
};

// Every quest of every kind. Whether the player may play one is the player's quest table's answer.
class QuestMaster : public QuestMasterBase<QuestMasterValueEx>, public BaseSingle<QuestMaster> {
public:
    // A lost battle of the quest may be continued; false for a quest the table lacks.
    static bool isContinue(int questId) { return isContinue(*getOrCreate()->getValueFromPrimaryKey(questId)); }
    static bool isContinue(const QuestMasterValue& quest) { return quest.continue_flg() != 0; }
};
