/*
 * Loads the summon counters of one gacha and campaign pair from a server row; nothing is counted
 * or checked against the others here.
 */
#include "data/user/UserCampaignGachaValue.h"

#include "data/master/RowReader.h"

UserCampaignGachaValue::UserCampaignGachaValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    gacha_id_ = read.getInt("gacha_id");
    campaign_id_ = read.getInt("campaign_id");
    total_cnt_ = read.getInt("total_cnt");
    ten_cnt_ = read.getInt("ten_cnt");
    step_cnt_ = read.getInt("step_cnt");
}
