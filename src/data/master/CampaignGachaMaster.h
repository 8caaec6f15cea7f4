#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/CampaignGachaMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "campaign_gacha_master", rows by "campaign_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class CampaignGachaMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "campaign_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "campaign_id"); }
    std::string getTableName() override { return "campaign_gacha_master"; }
};

class CampaignGachaMaster : public CampaignGachaMasterBase<CampaignGachaMasterValueEx>, public BaseSingle<CampaignGachaMaster> {};
