#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One continent of the story map; a normal continent may have a hard-mode twin.
class ContinentMasterValue {
public:
    ContinentMasterValue() = default;
    explicit ContinentMasterValue(const engine::ValueMap& row);
    explicit ContinentMasterValue(const RowReader& read);
    virtual ~ContinentMasterValue() = default;
    ContinentMasterValue(const ContinentMasterValue&) = default;
    ContinentMasterValue& operator=(const ContinentMasterValue&) = default;

    static constexpr int kModeHard = 1;

    int continent_id() const { return continent_id_; }
    const std::string& name() const { return name_; }
    int map_number() const { return map_number_; }
    // Area ids joined by ":".
    const std::string& area_ids() const { return area_ids_; }
    // 0 when the continent has no hard-mode twin.
    int hard_mode_continent_id() const { return hard_mode_continent_id_; }
    int mode() const { return mode_; }

private:
    int continent_id_ = 0;
    std::string name_;
    int map_number_ = 0;
    std::string area_ids_;
    int hard_mode_continent_id_ = 0;
    int mode_ = 0;
};
