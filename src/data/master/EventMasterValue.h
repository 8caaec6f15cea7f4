#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One event: its name, banner, detail page, opening and ending, stage and point scheme.
class EventMasterValue {
public:
    EventMasterValue() = default;
    explicit EventMasterValue(const engine::ValueMap& row);
    explicit EventMasterValue(const RowReader& read);
    virtual ~EventMasterValue() = default;
    EventMasterValue(const EventMasterValue&) = default;
    EventMasterValue& operator=(const EventMasterValue&) = default;

    int event_id() const { return event_id_; }
    const std::string& name() const { return name_; }
    const std::string& banner_name() const { return banner_name_; }
    const std::string& detail_page_url() const { return detail_page_url_; }
    int openning_id() const { return openning_id_; }
    int ending_id() const { return ending_id_; }
    // The event is cleared when every quest of this stage is.
    int stage_id() const { return stage_id_; }
    // The point scheme; 0 or less for an event without points.
    int point_id() const { return point_id_; }

private:
    int event_id_ = 0;
    std::string name_;
    std::string banner_name_;
    std::string detail_page_url_;
    int openning_id_ = 0;
    int ending_id_ = 0;
    int stage_id_ = 0;
    int point_id_ = 0;
};
