#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/master/BaseMasterData1.h"
#include "data/master/EventManagementMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "event_management_master", rows by "u_id". Loaded in master batch 2 and reloaded by the update check.
template <class V>
class EventManagementMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "u_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "u_id"); }
    std::string getTableName() override { return "event_management_master"; }
};

// The schedule of event runs against the device's clock (no 05:00 day start). At any moment a run
// is open (its weekday and its window), over (at or after its end), or coming (neither); a run
// whose dates are both unreadable is open and over at once. Lists point at the table's rows and
// hold until the next reload.
class EventManagementMaster : public EventManagementMasterBase<EventManagementMasterValueEx>,
                              public BaseSingle<EventManagementMaster> {
public:
    using Row = EventManagementMasterValueEx;
    using List = std::vector<const Row*>;

    // By row, or by u_id (a u_id the table lacks reads the default row, which is open).
    static bool isOpen(const Row& row);
    static bool isOpen(int uId) { return isOpen(row(uId)); }
    // Not begun yet.
    static bool isSchedule(const Row& row);
    static bool isSchedule(int uId) { return isSchedule(row(uId)); }
    static bool isEnd(const Row& row);
    static bool isEnd(int uId) { return isEnd(row(uId)); }
    // There is no result-display period.
    static bool isViewResult(const Row&) { return false; }
    static bool isViewResult(int) { return false; }
    // "Y-m-d H:i:s" in local time.
    static std::string getViewStartDate(const Row& row);
    static std::string getViewStartDate(int uId) { return getViewStartDate(row(uId)); }
    static std::string getViewEndDate(const Row& row);
    static std::string getViewEndDate(int uId) { return getViewEndDate(row(uId)); }

    List getOpenList() const { return select([](const Row& r) { return isOpen(r); }); }
    List getScheduleList() const { return select([](const Row& r) { return isSchedule(r); }); }
    List getEndList() const { return select([](const Row& r) { return isEnd(r); }); }
    List getResultViewList() const { return {}; }
    List getOpenAndResultList() const { return select([](const Row& r) { return isOpen(r) || isViewResult(r); }); }
    List getOpenAndEndList() const { return select([](const Row& r) { return isOpen(r) || isEnd(r); }); }
    // Neither open nor over; a run inside its window on another weekday included.
    List getPlansList() const { return select([](const Row& r) { return !isOpen(r) && !isEnd(r); }); }

private:
    static const Row& row(int uId) { return *getOrCreate()->getValueFromPrimaryKey(uId); }
    List select(const std::function<bool(const Row&)>& test) const;
};
