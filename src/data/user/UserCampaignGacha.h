#pragma once

#include "data/user/BaseUserData3.h"
#include "data/user/UserCampaignGachaValue.h"
#include "lib/BaseSingle.h"

// The user table "user_campaign_gacha", rows by "gacha_id" and "campaign_id"; loaded in user batch 4, never cached.
template <class V>
class UserCampaignGachaBase : public BaseUserData3<V, int, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "gacha_id", "campaign_id"); }
    std::string getTableName() override { return "user_campaign_gacha"; }
};

class UserCampaignGacha : public UserCampaignGachaBase<UserCampaignGachaValue>, public BaseSingle<UserCampaignGacha> {};
