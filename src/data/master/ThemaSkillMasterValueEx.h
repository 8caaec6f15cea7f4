#pragma once

#include <map>
#include <set>

#include "data/master/ThemaSkillMasterValue.h"

// A theme skill row with its requirement counted per theme and its target themes as a set.
class ThemaSkillMasterValueEx : public ThemaSkillMasterValue {
public:
    ThemaSkillMasterValueEx() = default;
    // A piece of "target_thema_ids" that is not a number is left out.
    explicit ThemaSkillMasterValueEx(const engine::ValueMap& row);
    explicit ThemaSkillMasterValueEx(const RowReader& read);

    // Theme id -> members the skill asks for; empty when it asks nothing.
    const std::map<int, int>& needThemaCount() const { return needThemaCount_; }
    // Empty for the whole party.
    const std::set<int>& targetThemaIds() const { return targetThemaIds_; }
    // Every theme the skill asks for has at least that many members in the party.
    bool isSkillEquipment(const std::map<int, int>& partyThemaCount) const;

private:
    std::map<int, int> needThemaCount_;
    std::set<int> targetThemaIds_;
};
