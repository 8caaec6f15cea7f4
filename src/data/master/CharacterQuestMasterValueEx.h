#pragma once

#include <string>

#include "data/master/CharacterQuestMasterValue.h"

// A character quest row with the question of its locked quests: which rarity of the character
// the player must own before the next quest of the stage opens, and the text that says so.
class CharacterQuestMasterValueEx : public CharacterQuestMasterValue {
public:
    using CharacterQuestMasterValue::CharacterQuestMasterValue;

    // 0 when no rarity is needed.
    int getReleaseNeedRarity() const;
    // A character of the family was owned and no rarity is needed.
    bool isSelect() const;
    std::string getReleaseMessage() const;
};
