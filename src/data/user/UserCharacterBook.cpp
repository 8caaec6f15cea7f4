#include "data/user/UserCharacterBook.h"

#include <algorithm>

#include "data/master/CharacterMaster.h"

std::vector<UserCharacterBookValueEx> UserCharacterBook::getCharacterListFromCharacterRootId(int characterRootId) const {
    std::vector<UserCharacterBookValueEx> rows;
    for (const auto& [characterId, row] : getValue()) {
        if (row->character_root_id() == characterRootId) rows.push_back(*row);
    }
    return rows;
}

int UserCharacterBook::getHighestRarity(int characterRootId) const {
    const CharacterMaster* characters = CharacterMaster::getOrCreate();
    int highest = 0;
    for (const UserCharacterBookValueEx& row : getCharacterListFromCharacterRootId(characterRootId)) {
        highest = std::max(highest, characters->getValueFromPrimaryKey(row.getCharacterId())->rarity());
    }
    return highest;
}
