#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A step-up plan: how many steps, whether it starts again after the last one, and each step's
// price.
class StepupGachaMasterValue {
public:
    StepupGachaMasterValue() = default;
    explicit StepupGachaMasterValue(const engine::ValueMap& row);
    explicit StepupGachaMasterValue(const RowReader& read);
    virtual ~StepupGachaMasterValue() = default;
    StepupGachaMasterValue(const StepupGachaMasterValue&) = default;
    StepupGachaMasterValue& operator=(const StepupGachaMasterValue&) = default;

    int stepup_id() const { return stepup_id_; }
    int max() const { return max_; }
    bool loop_flg() const { return loop_flg_; }
    // Each step's price joined by ":", step 0 first.
    const std::string& use_value() const { return use_value_; }
    const std::string& character_ids() const { return character_ids_; }
    const std::string& view_add_per() const { return view_add_per_; }

private:
    int stepup_id_ = 0;
    int max_ = 0;
    bool loop_flg_ = false;
    std::string use_value_;
    std::string character_ids_;
    std::string view_add_per_;
};
