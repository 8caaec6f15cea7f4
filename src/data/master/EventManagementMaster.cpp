/*
 * Judges event runs by handing their weekdays and dates to GameUtils, and gathers the runs that
 * pass a given test. Each list getter in the header that filters goes through select with its own
 * predicate.
 */
#include "data/master/EventManagementMaster.h"

#include "data/master/GameUtils.h"

bool EventManagementMaster::isOpen(const Row& row) {
    // Both tests must pass; on a wrong weekday the dates are not looked at.
    return GameUtils::checkWeek(row.weekList()) && GameUtils::checkDate(row.start_date(), row.end_date());
}

bool EventManagementMaster::isSchedule(const Row& row) { return GameUtils::checkPrevDate(row.start_date()); }

bool EventManagementMaster::isEnd(const Row& row) { return GameUtils::checkAfterDate(row.end_date(), 0); }

std::string EventManagementMaster::getViewStartDate(const Row& row) { return GameUtils::convertViewDate(row.start_date()); }

std::string EventManagementMaster::getViewEndDate(const Row& row) { return GameUtils::convertViewDate(row.end_date()); }

EventManagementMaster::List EventManagementMaster::select(const std::function<bool(const Row&)>& test) const {
    List rows;
    // The whole table is the upper bound, so the pushes below never reallocate.
    rows.reserve(getValue().size());
    for (const auto& [uId, value] : getValue()) {
        if (test(*value)) rows.push_back(value.get());
    }
    return rows;
}
