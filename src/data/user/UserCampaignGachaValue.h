#pragma once

#include "engine/Value.h"

// The player's counters of one summon during one of its campaigns, as the server keeps them.
class UserCampaignGachaValue {
public:
    UserCampaignGachaValue() = default;
    explicit UserCampaignGachaValue(const engine::ValueMap& row);
    virtual ~UserCampaignGachaValue() = default;
    UserCampaignGachaValue(const UserCampaignGachaValue&) = default;
    UserCampaignGachaValue& operator=(const UserCampaignGachaValue&) = default;

    int own_id() const { return own_id_; }
    int gacha_id() const { return gacha_id_; }
    int campaign_id() const { return campaign_id_; }
    int total_cnt() const { return total_cnt_; }
    int ten_cnt() const { return ten_cnt_; }
    // The step a step-up campaign has reached.
    int step_cnt() const { return step_cnt_; }

private:
    int own_id_ = 0;
    int gacha_id_ = 0;
    int campaign_id_ = 0;
    int total_cnt_ = 0;
    int ten_cnt_ = 0;
    int step_cnt_ = 0;
};
