#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "material_master", rows by "material_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class MaterialMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "material_id"); }
    std::string getTableName() override { return "material_master"; }
};

class MaterialMaster : public MaterialMasterBase<GenericRowValue>, public BaseSingle<MaterialMaster> {};
