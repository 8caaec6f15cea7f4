#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "card_master", rows by "card_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class CardMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "card_id"); }
    std::string getTableName() override { return "card_master"; }
};

class CardMaster : public CardMasterBase<GenericRowValue>, public BaseSingle<CardMaster> {};
