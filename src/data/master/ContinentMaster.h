#pragma once

#include <map>

#include "data/master/BaseMasterData1.h"
#include "data/master/ContinentMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "continent_master", rows by "continent_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class ContinentMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "continent_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "continent_id"); }
    std::string getTableName() override { return "continent_master"; }
};

// The continents, with the area-to-continent index rebuilt at every load.
class ContinentMaster : public ContinentMasterBase<ContinentMasterValueEx>, public BaseSingle<ContinentMaster> {
public:
    static constexpr int kFirstContinentId = 1;

    // An area listed by two continents belongs to the higher continent id.
    bool createMember() override;
    void deleteMember() override { area_continent_map_.clear(); }

    // 0 when no continent lists the area.
    int getContinentIdFromAreaId(int areaId) const;
    // The row of continent 1 (the default row when there is none).
    const ContinentMasterValueEx* getFirstContinentMasterData() const {
        return getValueFromPrimaryKey(kFirstContinentId);
    }
    bool isSecondContinentRelease() const { return getValue().size() > 1; }

private:
    std::map<int, int> area_continent_map_;
};
