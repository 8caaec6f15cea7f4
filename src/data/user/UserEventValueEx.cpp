/*
 * Turns the exchange text of an event standing into counts by reward index, and answers from them
 * whether a reward can be taken. The text is parsed once, in the constructor; the check then joins
 * those counts with the event's point scheme from the master tables.
 */
#include "data/user/UserEventValueEx.h"

#include "data/master/EventMaster.h"
#include "data/master/EventPointMaster.h"
#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

UserEventValueEx::UserEventValueEx(const engine::ValueMap& row) : UserEventValueEx(RowReader(row)) {}

UserEventValueEx::UserEventValueEx(const RowReader& read) : UserEventValue(read) {
    if (change_item_cnt().empty()) return;
    for (const std::string& pair : qfn::StrUtils::split(change_item_cnt(), ",")) {
        const std::vector<std::string> parts = qfn::StrUtils::split(pair, ":");
        const std::optional<int> index = RowReader::toDecimal(parts[0]);
        if (!index) continue;
        // "2:3,5" records 3 for index 2 and 0 for index 5, which has no count; a count that is not
        // a number is 0 as well.
        changeItemCounts_[*index] = parts.size() > 1 ? RowReader::toDecimal(parts[1]).value_or(0) : 0;
    }
}

// Uses find rather than operator[], so asking about an unlisted reward adds no entry.
int UserEventValueEx::getChangeItemCount(int index) const {
    auto it = changeItemCounts_.find(index);
    return it == changeItemCounts_.end() ? 0 : it->second;
}

bool UserEventValueEx::isPointChangeItem(int index) const {
    const int pointId = EventMaster::getOrCreate()->getValueFromPrimaryKey(event_id())->point_id();
    if (pointId <= 0) return false;
    const EventPointMasterValueEx* scheme = EventPointMaster::getOrCreate()->getValueFromPrimaryKey(pointId);
    const auto& entries = scheme->changeItemList();
    // Unsigned, so that a negative index is out of range too.
    const size_t at = static_cast<size_t>(static_cast<unsigned>(index));
    if (at >= entries.size()) return false;
    // A scheme that lists fewer limits than rewards leaves the rest unlimited.
    const auto& limits = scheme->changeItemCountList();
    const int limit = at < limits.size() ? limits[at] : 0;
    // With a limit of 3 and 3 taken the answer is no, however many points are held; a limit of 0
    // never stops here.
    if (isPointChangeItemUsedUp(index, limit)) return false;
    return point() >= entries[at].point;
}
