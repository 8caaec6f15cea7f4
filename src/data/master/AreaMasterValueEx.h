#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/master/AreaMasterValue.h"

// An area row with its stages as numbers and the story map's questions about it, answered from
// the stage master and the player's quest table at each call.
class AreaMasterValueEx : public AreaMasterValue {
public:
    AreaMasterValueEx() = default;
    // A row without "stage_ids" reads it as empty text, which gives the stage list {0}.
    explicit AreaMasterValueEx(const engine::ValueMap& row);
    explicit AreaMasterValueEx(const RowReader& read);

    const std::vector<int>& stage_id_list() const { return stage_id_list_; }
    void setStageIds(const std::string& stageIds);

    // Whether any stage of the area is released, or is the next to play.
    bool isRelease() const;
    bool isNext() const;
    // The story quests of the area's stages that are not side stories, and all their quests.
    std::set<int> getStoryQuestIds() const;
    std::set<int> getAllQuestIds() const;
    // Every story quest cleared; true for an area without story quests.
    bool isClear() const;
    // The half action-point campaign runs on the area now.
    bool isCostHalf() const;
    // Whether the stage is the area's last; false for an area without stages.
    bool isEndStageId(int stageId) const;

private:
    std::vector<int> stage_id_list_;
};
