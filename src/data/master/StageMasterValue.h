#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One stage of an area: its quests in play order, the stages that follow it on the map, its icon,
// intrusions, bonus quest, side-story character, event difficulties and clear reward.
class StageMasterValue {
public:
    StageMasterValue() = default;
    explicit StageMasterValue(const engine::ValueMap& row);
    explicit StageMasterValue(const RowReader& read);
    virtual ~StageMasterValue() = default;
    StageMasterValue(const StageMasterValue&) = default;
    StageMasterValue& operator=(const StageMasterValue&) = default;

    int stage_id() const { return stage_id_; }
    const std::string& name() const { return name_; }
    int icon_number() const { return icon_number_; }
    // Stage ids joined by ":".
    const std::string& next_stage_ids() const { return next_stage_ids_; }
    // Quest ids joined by ":", in play order.
    const std::string& quest_ids() const { return quest_ids_; }
    // Non-zero marks a stage that can be invaded.
    int invasion_num() const { return invasion_num_; }
    int bonus_quest_id() const { return bonus_quest_id_; }
    // 0 for a story stage.
    int side_story_chara_id() const { return side_story_chara_id_; }
    // Difficulty numbers joined by ":", one per position of "quest_ids".
    const std::string& event_difficult() const { return event_difficult_; }
    // A reward string.
    const std::string& clear_reward() const { return clear_reward_; }
    // Not empty when the stage carries a clear reward.
    const std::string& clear_reward_comment() const { return clear_reward_comment_; }

private:
    int stage_id_ = 0;
    std::string name_;
    int icon_number_ = 0;
    std::string next_stage_ids_;
    std::string quest_ids_;
    int invasion_num_ = 0;
    int bonus_quest_id_ = 0;
    int side_story_chara_id_ = 0;
    std::string event_difficult_;
    std::string clear_reward_;
    std::string clear_reward_comment_;
};
