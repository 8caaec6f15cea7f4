#pragma once

#include <vector>

#include "data/user/BaseUserData2.h"
#include "data/user/UserCharacterBookValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_character_book", rows by "character_id"; loaded in user batch 1, never cached.
template <class V>
class UserCharacterBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "character_id"); }
    std::string getTableName() override { return "user_character_book"; }
};

// The collection book of characters: one row per character id the player has ever owned. The
// player's character table adds the ids it brings.
class UserCharacterBook : public UserCharacterBookBase<UserCharacterBookValueEx>, public BaseSingle<UserCharacterBook> {
public:
    // Copies of the book rows of the family, in ascending character id.
    std::vector<UserCharacterBookValueEx> getCharacterListFromCharacterRootId(int characterRootId) const;
    // The highest master "rarity" among the family's book rows; 0 when it has none.
    int getHighestRarity(int characterRootId) const;
    bool isGetFromCharacterRootId(int characterRootId) const { return getHighestRarity(characterRootId) != 0; }
};
