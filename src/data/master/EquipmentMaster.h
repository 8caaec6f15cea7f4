#pragma once

#include <string>

#include "data/master/BaseMasterData1.h"
#include "data/master/EquipmentMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "equipment_master", rows by "equipment_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EquipmentMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "equipment_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "equipment_id"); }
    std::string getTableName() override { return "equipment_master"; }
};

// The equipment catalogue with its blacksmith recipes.
class EquipmentMaster : public EquipmentMasterBase<EquipmentMasterValueEx>, public BaseSingle<EquipmentMaster> {
public:
    enum ImageType : int {
        kImageTypeDetail = 0,
        kImageTypeIcon = 1,
        kImageTypeWeapon = 2,
    };

    // The picture of the equipment's "equipment_root_id"; "" for a root id of 0 (an equipment the
    // table lacks included) and for an unknown type.
    std::string getImagePath(int equipmentId, ImageType type) const;
};
