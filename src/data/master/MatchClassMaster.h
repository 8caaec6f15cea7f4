#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/MatchClassMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "match_class_master", rows by "match_class_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class MatchClassMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "match_class_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "match_class_id"); }
    std::string getTableName() override { return "match_class_master"; }
};

// The arena classes, numbered one after another.
class MatchClassMaster : public MatchClassMasterBase<MatchClassMasterValueEx>, public BaseSingle<MatchClassMaster> {
public:
    // The "lvup_point" of the class after this one; 0 for the top class.
    int getNextSoul(int matchClassId) const;
};
