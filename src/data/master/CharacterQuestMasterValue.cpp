/*
 * Copies the four columns of a character quest row into its fields, with the map constructor
 * wrapping its row in a RowReader and delegating.
 */
#include "data/master/CharacterQuestMasterValue.h"

#include "data/master/RowReader.h"

CharacterQuestMasterValue::CharacterQuestMasterValue(const engine::ValueMap& row) : CharacterQuestMasterValue(RowReader(row)) {}

CharacterQuestMasterValue::CharacterQuestMasterValue(const RowReader& read) {
    character_root_id_ = read.getInt("character_root_id");
    stage_id_ = read.getInt("stage_id");
    release_kind_ = read.getInt("release_kind");
    first_quest_clear_reward_ = read.getString("first_quest_clear_reward");
}
