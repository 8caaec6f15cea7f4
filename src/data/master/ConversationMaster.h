#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/ConversationMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "conversation_master", rows by "conversation_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class ConversationMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "conversation_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "conversation_id"); }
    std::string getTableName() override { return "conversation_master"; }
};

class ConversationMaster : public ConversationMasterBase<ConversationMasterValue>, public BaseSingle<ConversationMaster> {};
