/*
 * Builds a campaign row from the server's columns. The map constructor wraps its argument in a
 * RowReader and delegates, so both forms read the same fields.
 */
#include "data/master/AreaCampaignMasterValue.h"

#include "data/master/RowReader.h"

AreaCampaignMasterValue::AreaCampaignMasterValue(const engine::ValueMap& row) : AreaCampaignMasterValue(RowReader(row)) {}

AreaCampaignMasterValue::AreaCampaignMasterValue(const RowReader& read) {
    area_campaign_id_ = read.getInt("area_campaign_id");
    area_id_ = read.getInt("area_id");
    campaign_id_ = read.getInt("campaign_id");
    start_date_ = read.getDate("start_date");
    end_date_ = read.getDate("end_date");
}
