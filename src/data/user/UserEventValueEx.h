#pragma once

#include <unordered_map>

#include "data/user/UserEventValue.h"

class RowReader;

// An event standing with its exchange record as counts by reward index.
class UserEventValueEx : public UserEventValue {
public:
    UserEventValueEx() = default;
    // A later pair of the same index replaces an earlier one; a pair whose index is not a number
    // counts for nothing.
    explicit UserEventValueEx(const engine::ValueMap& row);
    explicit UserEventValueEx(const RowReader& read);

    // How often the reward was taken; 0 when the record does not list it.
    int getChangeItemCount(int index) const;
    const std::unordered_map<int, int>& changeItemCounts() const { return changeItemCounts_; }
    // Whether an exchange item of that limit (1 or more; below 1 is unlimited) has been taken as
    // often as it may.
    bool isPointChangeItemUsedUp(int index, int limit) const { return limit >= 1 && getChangeItemCount(index) >= limit; }
    // Whether reward `index` of the event's point exchange can be taken now: the event has a
    // point scheme listing the reward, its limit (when 1 or more) is not used up, and the points
    // held pay its cost.
    bool isPointChangeItem(int index) const;

private:
    std::unordered_map<int, int> changeItemCounts_;
};
