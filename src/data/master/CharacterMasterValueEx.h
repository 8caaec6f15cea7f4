#pragma once

#include <string>
#include <vector>

#include "data/master/CharacterMasterValue.h"

class LWFNodeEx;

// A character row with its theme and level lists as numbers, and the questions the character
// screens ask of one character.
class CharacterMasterValueEx : public CharacterMasterValue {
public:
    CharacterMasterValueEx() = default;
    explicit CharacterMasterValueEx(const engine::ValueMap& row);
    explicit CharacterMasterValueEx(const RowReader& read);

    const std::vector<int>& thema_id_list() const { return thema_id_list_; }
    const std::vector<int>& lv_list() const { return lv_list_; }
    // The last level breakpoint; 0 for an empty "lv".
    int max_lv() const { return max_lv_; }

    // The family has a character quest, and that quest's stage is wholly cleared.
    bool isCharacterQuest() const;
    bool isCharacterQuestClear() const;
    // Every character of the same "character_root_id" and "root_id", this one included.
    std::vector<int> getSameRootCharacterId() const;
    // The status at the level from a list of values at the "lv" breakpoints ("hp", "attack", ...),
    // straight between breakpoints. A level outside the curve takes the nearest breakpoint's
    // value; a value the list lacks reads 0.
    int getStatusFromLevel(int level, const std::string& values) const;
    bool isMale() const { return gender() == 1; }
    bool isFeMale() const { return gender() == 0; }
    std::string getQuestIconPath() const;
    std::string getFlashReplaceImagePath() const;
    std::string getIllustImagePath() const;
    // Dresses a character animation: the character's picture, and the weapon of the equipment
    // (none for 0).
    void replaceFlashImage(const std::string& prefix, int equipmentId, LWFNodeEx* node) const;

private:
    std::vector<int> thema_id_list_;
    std::vector<int> lv_list_;
    int max_lv_ = 0;
};
