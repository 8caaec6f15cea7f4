#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One summon as the server lists it: its draw list, price, rates, window and offered draw
// counts. The dates are Unix seconds, -1 when the server's text did not parse.
class GachaMasterValue {
public:
    GachaMasterValue() = default;
    explicit GachaMasterValue(const engine::ValueMap& row);
    explicit GachaMasterValue(const RowReader& read);
    virtual ~GachaMasterValue() = default;
    GachaMasterValue(const GachaMasterValue&) = default;
    GachaMasterValue& operator=(const GachaMasterValue&) = default;

    int gacha_id() const { return gacha_id_; }
    const std::string& name() const { return name_; }
    // 3 is paid with friend points; the screens limit its multi draw by them.
    int category() const { return category_; }
    int gacha_list_id() const { return gacha_list_id_; }
    // The price of one draw.
    int use_value() const { return use_value_; }
    const std::string& rarity_rate() const { return rarity_rate_; }
    int boost_rate() const { return boost_rate_; }
    // 0 none; in a summon with its campaign applied, 1 marks that one was.
    int campaign_id() const { return campaign_id_; }
    long start_date() const { return start_date_; }
    long end_date() const { return end_date_; }
    // The offered draw counts joined by ":".
    const std::string& exe_cnt() const { return exe_cnt_; }
    int next_gacha_id() const { return next_gacha_id_; }
    const std::string& csb_file_name() const { return csb_file_name_; }

protected:
    // A running campaign rewrites these in the copy it gives out.
    int gacha_id_ = 0;
    std::string name_;
    int category_ = 0;
    int gacha_list_id_ = 0;
    int use_value_ = 0;
    std::string rarity_rate_;
    int boost_rate_ = 0;
    int campaign_id_ = 0;
    long start_date_ = 0;
    long end_date_ = 0;
    std::string exe_cnt_;
    int next_gacha_id_ = 0;
    std::string csb_file_name_;
};
