#pragma once

#include <vector>

#include "data/master/EventManagementMasterValue.h"

// An event run with its weekdays as numbers.
class EventManagementMasterValueEx : public EventManagementMasterValue {
public:
    EventManagementMasterValueEx() = default;
    explicit EventManagementMasterValueEx(const engine::ValueMap& row);
    explicit EventManagementMasterValueEx(const RowReader& read);

    // Empty for every day.
    const std::vector<int>& weekList() const { return weekList_; }

private:
    std::vector<int> weekList_;
};
