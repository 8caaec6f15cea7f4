#pragma once

#include <string>
#include <vector>

#include "data/master/BaseMasterData1.h"
#include "data/master/AvatarMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "avatar_master", rows by "avatar_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class AvatarMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "avatar_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "avatar_id"); }
    std::string getTableName() override { return "avatar_master"; }
};

// The avatar parts; the set questions scan the rows in ascending avatar id.
class AvatarMaster : public AvatarMasterBase<AvatarMasterValueEx>, public BaseSingle<AvatarMaster> {
public:
    std::vector<int> getSetAvatarIds(int setId) const;
    // The set name of the set's lowest avatar id; "" for a set no part carries.
    std::string getSetName(int setId) const;
    std::vector<std::string> makeIconImagePaths(int setId) const;
};
