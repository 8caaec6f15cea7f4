#pragma once

#include <string>

#include "core/PHPDefine.h"

// Names of the character rarities (PHPDefine::CharacterRarity).
class CharacterRarityUtils {
public:
    // "N" for 1 and for any rarity it does not know.
    static std::string getRarityName(int rarity);
};
