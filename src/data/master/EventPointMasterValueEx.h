#pragma once

#include <string>
#include <vector>

#include "data/master/EventPointMasterValue.h"

// A point scheme with its exchange items, limits, comments and point rewards split into lists.
class EventPointMasterValueEx : public EventPointMasterValue {
public:
    // A price (or a point total) and the item string it buys (or gives).
    struct ItemData {
        int point = 0;
        std::string item;
    };

    EventPointMasterValueEx() = default;
    // An entry without "," is left out; pieces after the second are ignored.
    explicit EventPointMasterValueEx(const engine::ValueMap& row);
    explicit EventPointMasterValueEx(const RowReader& read);

    const std::vector<ItemData>& changeItemList() const { return changeItemList_; }
    const std::vector<int>& changeItemCountList() const { return changeItemCountList_; }
    const std::vector<std::string>& changeItemCommentList() const { return changeItemCommentList_; }
    const std::vector<ItemData>& rewardItemList() const { return rewardItemList_; }

private:
    std::vector<ItemData> changeItemList_;
    std::vector<int> changeItemCountList_;
    std::vector<std::string> changeItemCommentList_;
    std::vector<ItemData> rewardItemList_;
};
