#pragma once

#include "engine/Value.h"

class RowReader;

// One campaign running on an area for a while (campaign 37 halves the area's action-point costs).
// The dates are Unix seconds, -1 when the server's text did not parse.
class AreaCampaignMasterValue {
public:
    AreaCampaignMasterValue() = default;
    explicit AreaCampaignMasterValue(const engine::ValueMap& row);
    explicit AreaCampaignMasterValue(const RowReader& read);
    virtual ~AreaCampaignMasterValue() = default;
    AreaCampaignMasterValue(const AreaCampaignMasterValue&) = default;
    AreaCampaignMasterValue& operator=(const AreaCampaignMasterValue&) = default;

    int area_campaign_id() const { return area_campaign_id_; }
    int area_id() const { return area_id_; }
    int campaign_id() const { return campaign_id_; }
    // The first second of the window and the first second after it.
    long start_date() const { return start_date_; }
    long end_date() const { return end_date_; }

private:
    int area_campaign_id_ = 0;
    int area_id_ = 0;
    int campaign_id_ = 0;
    long start_date_ = 0;
    long end_date_ = 0;
};
