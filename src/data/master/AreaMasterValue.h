#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One area of the story map: the stages it holds, in map order, the last being its end stage.
class AreaMasterValue {
public:
    AreaMasterValue() = default;
    explicit AreaMasterValue(const engine::ValueMap& row);
    explicit AreaMasterValue(const RowReader& read);
    virtual ~AreaMasterValue() = default;
    AreaMasterValue(const AreaMasterValue&) = default;
    AreaMasterValue& operator=(const AreaMasterValue&) = default;

    int area_id() const { return area_id_; }
    const std::string& name() const { return name_; }
    int map_number() const { return map_number_; }
    // Stage ids joined by ":".
    const std::string& stage_ids() const { return stage_ids_; }
    int opening_conversation_id() const { return opening_conversation_id_; }

private:
    int area_id_ = 0;
    std::string name_;
    int map_number_ = 0;
    std::string stage_ids_;
    int opening_conversation_id_ = 0;
};
