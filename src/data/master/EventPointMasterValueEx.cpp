/*
 * Splits the joined texts of a point scheme into lists once, at construction, so the getters only
 * hand out references.
 */
#include "data/master/EventPointMasterValueEx.h"

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

namespace {

// "100,a_300,b" gives {100, "a"} and {300, "b"}; an empty text gives no entries.
std::vector<EventPointMasterValueEx::ItemData> itemList(const std::string& text) {
    std::vector<EventPointMasterValueEx::ItemData> items;
    if (text.empty()) return items;
    for (const std::string& entry : qfn::StrUtils::split(text, "_")) {
        const std::vector<std::string> pieces = qfn::StrUtils::split(entry, ",");
        if (pieces.size() < 2) continue;
        items.push_back({engine::parseLeadingInt32(pieces[0]), pieces[1]});
    }
    return items;
}

}  // namespace

EventPointMasterValueEx::EventPointMasterValueEx(const engine::ValueMap& row) : EventPointMasterValueEx(RowReader(row)) {}

EventPointMasterValueEx::EventPointMasterValueEx(const RowReader& read) : EventPointMasterValue(read) {
    changeItemList_ = itemList(change_item_data());
    rewardItemList_ = itemList(reward_data());
    // Limits and comments belong to the exchange items by position; the list lengths are not
    // compared here.
    changeItemCountList_ = RowReader::splitInts(change_item_cnt(), ":");
    changeItemCommentList_ = qfn::StrUtils::split(change_item_comment(), ":");
}
