#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A dated campaign that changes a gacha for a while; the dates are Unix seconds, -1 when the
// server's text did not parse.
class CampaignGachaMasterValue {
public:
    CampaignGachaMasterValue() = default;
    explicit CampaignGachaMasterValue(const engine::ValueMap& row);
    explicit CampaignGachaMasterValue(const RowReader& read);
    virtual ~CampaignGachaMasterValue() = default;
    CampaignGachaMasterValue(const CampaignGachaMasterValue&) = default;
    CampaignGachaMasterValue& operator=(const CampaignGachaMasterValue&) = default;

    int campaign_id() const { return campaign_id_; }
    // 1 to 6; the gacha's campaign rule applies it.
    int kind() const { return kind_; }
    int stepup_id() const { return stepup_id_; }
    int retry_flg() const { return retry_flg_; }
    // Kind 5: a step-count threshold and a price joined by ":".
    const std::string& use_value() const { return use_value_; }
    const std::string& rarity_rate() const { return rarity_rate_; }
    int gacha_list_id() const { return gacha_list_id_; }
    // The window: start inclusive, end exclusive; both 0 or less runs always.
    long start_date() const { return start_date_; }
    long end_date() const { return end_date_; }
    // Replaces the gacha's layout file when not empty.
    const std::string& csb_file_name() const { return csb_file_name_; }

private:
    int campaign_id_ = 0;
    int kind_ = 0;
    int stepup_id_ = 0;
    int retry_flg_ = 0;
    std::string use_value_;
    std::string rarity_rate_;
    int gacha_list_id_ = 0;
    long start_date_ = 0;
    long end_date_ = 0;
    std::string csb_file_name_;
};
