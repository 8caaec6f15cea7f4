#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// The point scheme of a point event: the unit, the exchange items with their prices, limits and
// comments, and the rewards for point totals.
class EventPointMasterValue {
public:
    EventPointMasterValue() = default;
    explicit EventPointMasterValue(const engine::ValueMap& row);
    explicit EventPointMasterValue(const RowReader& read);
    virtual ~EventPointMasterValue() = default;
    EventPointMasterValue(const EventPointMasterValue&) = default;
    EventPointMasterValue& operator=(const EventPointMasterValue&) = default;

    int point_id() const { return point_id_; }
    const std::string& name() const { return name_; }
    const std::string& unit_name() const { return unit_name_; }
    // Entries "price,item" joined by "_".
    const std::string& change_item_data() const { return change_item_data_; }
    // Exchange limits joined by ":", one per exchange item; below 1 is no limit.
    const std::string& change_item_cnt() const { return change_item_cnt_; }
    // Comments joined by ":", one per exchange item.
    const std::string& change_item_comment() const { return change_item_comment_; }
    // Entries "total,item" joined by "_".
    const std::string& reward_data() const { return reward_data_; }

private:
    int point_id_ = 0;
    std::string name_;
    std::string unit_name_;
    std::string change_item_data_;
    std::string change_item_cnt_;
    std::string change_item_comment_;
    std::string reward_data_;
};
