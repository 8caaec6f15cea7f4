#pragma once

#include <map>

#include "data/master/AreaMasterValueEx.h"
#include "data/master/BaseMasterData1.h"
#include "lib/BaseSingle.h"

// The master table "area_master", rows by "area_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class AreaMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "area_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "area_id"); }
    std::string getTableName() override { return "area_master"; }
};

// The areas, with the stage-to-area index rebuilt at every load.
class AreaMaster : public AreaMasterBase<AreaMasterValueEx>, public BaseSingle<AreaMaster> {
public:
    // A stage listed by two areas belongs to the higher area id.
    bool createMember() override;
    void deleteMember() override { stage_area_map_.clear(); }

    // 0 when no area lists the stage.
    int getAreaIdFromStageId(int stageId) const;

private:
    std::map<int, int> stage_area_map_;
};
