#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "quest_master", rows by "quest_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class QuestMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "quest_id"); }
    std::string getTableName() override { return "quest_master"; }
};

class QuestMaster : public QuestMasterBase<GenericRowValue>, public BaseSingle<QuestMaster> {};
