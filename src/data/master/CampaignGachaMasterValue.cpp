/*
 * Reads a campaign's columns into typed fields, with both row forms ending in the RowReader
 * constructor.
 */
#include "data/master/CampaignGachaMasterValue.h"

#include "data/master/RowReader.h"

CampaignGachaMasterValue::CampaignGachaMasterValue(const engine::ValueMap& row) : CampaignGachaMasterValue(RowReader(row)) {}

CampaignGachaMasterValue::CampaignGachaMasterValue(const RowReader& read) {
    campaign_id_ = read.getInt("campaign_id");
    kind_ = read.getInt("kind");
    stepup_id_ = read.getInt("stepup_id");
    retry_flg_ = read.getInt("retry_flg");
    use_value_ = read.getString("use_value");
    rarity_rate_ = read.getString("rarity_rate");
    gacha_list_id_ = read.getInt("gacha_list_id");
    // The dates go through getDate, not getInt, because the server sends them as text while the
    // getters give Unix seconds.
    start_date_ = read.getDate("start_date");
    end_date_ = read.getDate("end_date");
    csb_file_name_ = read.getString("csb_file_name");
}
