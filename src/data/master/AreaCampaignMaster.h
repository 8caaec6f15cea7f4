#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The master table "area_campaign_master", rows by "area_campaign_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class AreaCampaignMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "area_campaign_id"); }
    std::string getTableName() override { return "area_campaign_master"; }
};

class AreaCampaignMaster : public AreaCampaignMasterBase<GenericRowValue>, public BaseSingle<AreaCampaignMaster> {};
