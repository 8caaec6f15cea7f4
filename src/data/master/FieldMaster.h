#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "field_master", rows by "field_id". No loader asks for it.
template <class V>
class FieldMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "field_id"); }
    std::string getTableName() override { return "field_master"; }
};

class FieldMaster : public FieldMasterBase<GenericRowValue>, public BaseSingle<FieldMaster> {};
