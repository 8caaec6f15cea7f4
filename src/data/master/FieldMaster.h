#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/FieldMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "field_master", rows by "field_id". No loader asks for it.
template <class V>
class FieldMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "field_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "field_id"); }
    std::string getTableName() override { return "field_master"; }
};

namespace engine {
class Action;
}

// The scrolling field backgrounds; nothing loads this table yet.
class FieldMaster : public FieldMasterBase<FieldMasterValue>, public BaseSingle<FieldMaster> {
public:
    // No background kind moves: null for every kind.
    static engine::Action* createBgAction(int kind);
    // Kinds 1 to 3 hop the scaffold in place every 4.5 seconds; null for any other kind.
    static engine::Action* createScaffoldAction(int kind);
};
