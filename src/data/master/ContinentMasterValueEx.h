#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/master/ContinentMasterValue.h"

// A continent row with its areas as an ordered set (ascending id, duplicates collapsed) and the
// story map's questions about it, answered from the area master at each call.
class ContinentMasterValueEx : public ContinentMasterValue {
public:
    ContinentMasterValueEx() = default;
    explicit ContinentMasterValueEx(const engine::ValueMap& row);
    explicit ContinentMasterValueEx(const RowReader& read);

    const std::set<int>& area_id_set() const { return area_id_set_; }
    void setAreaIds(const std::string& areaIds);

    // The union over the continent's areas.
    std::set<int> getStoryQuestIds() const;
    std::set<int> getAllQuestIds() const;
    bool isClear() const;
    bool isNext() const;
    // Whether the area is the continent's highest; false for a continent without areas.
    bool isEndAreaId(int areaId) const;
    bool isHardModeRelease() const { return hard_mode_continent_id() != 0; }
    bool isHardMode() const { return mode() == kModeHard; }
    // For a hard-mode continent the normal continent whose twin it is; otherwise, or when none
    // names it, 0.
    int getNormalContinentId() const;
    // The stages that carry a clear reward, hard and normal twin together where both count.
    std::vector<int> getClearRewardStageIds() const;

private:
    std::set<int> area_id_set_;
};
