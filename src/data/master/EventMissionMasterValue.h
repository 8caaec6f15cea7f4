#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One mission of an event, with its condition and reward.
class EventMissionMasterValue {
public:
    EventMissionMasterValue() = default;
    explicit EventMissionMasterValue(const engine::ValueMap& row);
    explicit EventMissionMasterValue(const RowReader& read);
    virtual ~EventMissionMasterValue() = default;
    EventMissionMasterValue(const EventMissionMasterValue&) = default;
    EventMissionMasterValue& operator=(const EventMissionMasterValue&) = default;

    int mission_id() const { return mission_id_; }
    int event_id() const { return event_id_; }
    const std::string& name() const { return name_; }
    // The condition, 1 to 8, judged against the player's event record.
    int kind() const { return kind_; }
    int value() const { return value_; }
    // One item string.
    const std::string& rewards() const { return rewards_; }

private:
    int mission_id_ = 0;
    int event_id_ = 0;
    std::string name_;
    int kind_ = 0;
    int value_ = 0;
    std::string rewards_;
};
