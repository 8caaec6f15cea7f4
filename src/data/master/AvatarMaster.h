#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "avatar_master", rows by "avatar_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class AvatarMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "avatar_id"); }
    std::string getTableName() override { return "avatar_master"; }
};

class AvatarMaster : public AvatarMasterBase<GenericRowValue>, public BaseSingle<AvatarMaster> {};
