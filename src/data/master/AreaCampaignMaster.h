#pragma once

#include <string>
#include <utility>

#include "data/master/AreaCampaignMasterValue.h"
#include "data/master/BaseMasterData1.h"
#include "lib/BaseSingle.h"

// The master table "area_campaign_master", rows by "area_campaign_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class AreaCampaignMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "area_campaign_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "area_campaign_id"); }
    std::string getTableName() override { return "area_campaign_master"; }
};

// The dated campaigns of the areas. Of the campaigns running on an area at once, the one of the
// lowest "area_campaign_id" is the area's campaign; the clock is read at every question.
class AreaCampaignMaster : public AreaCampaignMasterBase<AreaCampaignMasterValue>, public BaseSingle<AreaCampaignMaster> {
public:
    static constexpr int kCampaignIdCostHalf = 37;

    // The "campaign_id" running on the area now; 0 when none runs.
    int getCampaignId(int areaId) const;
    // The time left of that campaign as GameUtils::getViewEndDate gives it; (-1, "") when none runs.
    std::pair<int, std::string> getCampaignTime(int areaId) const;

private:
    const AreaCampaignMasterValue* findRunning(int areaId) const;
};
