#include "data/user/UserCharacter.h"

std::vector<GenericRowValue> UserCharacter::getCharacterListFromCharacterId(int characterId) const {
    std::vector<GenericRowValue> rows;
    for (const auto& [uId, row] : getValue()) {
        if (row->getInt("character_id") == characterId) rows.push_back(*row);
    }
    return rows;
}
