#pragma once

#include <string>

#include "data/user/UserCharacterValue.h"

class CharacterMasterValueEx;
class LWFNodeEx;

// A character row with its master row's family ids, and the questions the character screens ask
// of one character.
class UserCharacterValueEx : public UserCharacterValue {
public:
    UserCharacterValueEx() = default;
    explicit UserCharacterValueEx(const engine::ValueMap& row);

    // The master row's ids, taken when the record is built from a row.
    int character_root_id() const { return character_root_id_; }
    int root_id() const { return root_id_; }

    // The master row's "skill_id".
    int getSkillId() const;
    // The character's line is awakened.
    bool isAwake() const;
    // Dresses a character animation in the character's picture and its worn piece's weapon.
    void replaceFlashImage(const std::string& prefix, LWFNodeEx* node) const;
    // The character can still gain from synthesis: below its highest level, "limit_num" below 4
    // or "skill_lv" below 5.
    bool isSynthesis() const;
    // Becomes a placeholder of the master's character, which the player does not own: u_id the
    // negative character id, levels 1 and the first values of the status lists. The family ids
    // stay as they were.
    void setMasterData(const CharacterMasterValueEx& master);

private:
    int character_root_id_ = 0;
    int root_id_ = 0;
};
