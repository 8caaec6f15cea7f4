#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_character_book", rows by "character_id"; loaded in user batch 1, never cached.
template <class V>
class UserCharacterBookBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "character_id"); }
    std::string getTableName() override { return "user_character_book"; }
};

// The characters the player has ever owned.
class UserCharacterBook : public UserCharacterBookBase<GenericRowValue>, public BaseSingle<UserCharacterBook> {
public:
    // The highest master "rarity" among the family's owned characters; 0 when none was owned.
    int getHighestRarity(int characterRootId) const;
    bool isGetFromCharacterRootId(int characterRootId) const { return getHighestRarity(characterRootId) != 0; }
};
