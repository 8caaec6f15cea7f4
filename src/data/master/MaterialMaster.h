#pragma once

#include <string>

#include "data/master/BaseMasterData1.h"
#include "data/master/MaterialMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "material_master", rows by "material_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class MaterialMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "material_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "material_id"); }
    std::string getTableName() override { return "material_master"; }
};

class MaterialMaster : public MaterialMasterBase<MaterialMasterValueEx>, public BaseSingle<MaterialMaster> {
public:
    enum ImageType : int {
        kImageTypeDetail = 0,
        kImageTypeIcon = 1,
    };

    // The material's picture; "" for a material the table lacks and for an unknown type. Reads
    // the material table whichever object it is asked of.
    std::string getImagePath(int materialId, ImageType type) const;
};
