#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/EquipmentSkillMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "equipment_skill_master", rows by "equipment_skill_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class EquipmentSkillMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "equipment_skill_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "equipment_skill_id"); }
    std::string getTableName() override { return "equipment_skill_master"; }
};

// The passive skills of equipment; an equipment skill id of 0 names none.
class EquipmentSkillMaster : public EquipmentSkillMasterBase<EquipmentSkillMasterValue>, public BaseSingle<EquipmentSkillMaster> {};
