#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// The character quest of one character family: the stage that holds its quests, how the later
// ones open, and the first-clear reward.
class CharacterQuestMasterValue {
public:
    CharacterQuestMasterValue() = default;
    explicit CharacterQuestMasterValue(const engine::ValueMap& row);
    explicit CharacterQuestMasterValue(const RowReader& read);
    virtual ~CharacterQuestMasterValue() = default;
    CharacterQuestMasterValue(const CharacterQuestMasterValue&) = default;
    CharacterQuestMasterValue& operator=(const CharacterQuestMasterValue&) = default;

    int character_root_id() const { return character_root_id_; }
    int stage_id() const { return stage_id_; }
    // 2, 3 and 4 need a higher rarity of the character for the later quests; others need none.
    int release_kind() const { return release_kind_; }
    const std::string& first_quest_clear_reward() const { return first_quest_clear_reward_; }

private:
    int character_root_id_ = 0;
    int stage_id_ = 0;
    int release_kind_ = 0;
    std::string first_quest_clear_reward_;
};
