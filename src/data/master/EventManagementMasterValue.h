#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One run of an event: which event, its window (Unix seconds, -1 when the text did not parse)
// and its weekdays.
class EventManagementMasterValue {
public:
    EventManagementMasterValue() = default;
    explicit EventManagementMasterValue(const engine::ValueMap& row);
    explicit EventManagementMasterValue(const RowReader& read);
    virtual ~EventManagementMasterValue() = default;
    EventManagementMasterValue(const EventManagementMasterValue&) = default;
    EventManagementMasterValue& operator=(const EventManagementMasterValue&) = default;

    int u_id() const { return u_id_; }
    int event_id() const { return event_id_; }
    // The first second of the run and the first second after it.
    long start_date() const { return start_date_; }
    long end_date() const { return end_date_; }
    // Weekday numbers joined by ":" (0 Sunday); empty for every day.
    const std::string& week() const { return week_; }

private:
    int u_id_ = 0;
    int event_id_ = 0;
    long start_date_ = 0;
    long end_date_ = 0;
    std::string week_;
};
