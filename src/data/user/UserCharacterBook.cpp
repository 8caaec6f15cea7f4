#include "data/user/UserCharacterBook.h"

#include <algorithm>

#include "data/master/CharacterMaster.h"

int UserCharacterBook::getHighestRarity(int characterRootId) const {
    const CharacterMaster* characters = CharacterMaster::getOrCreate();
    int highest = 0;
    for (const auto& [characterId, row] : getValue()) {
        const CharacterMasterValueEx* character = characters->getValueFromPrimaryKey(characterId);
        if (character->character_root_id() == characterRootId) highest = std::max(highest, character->rarity());
    }
    return highest;
}
