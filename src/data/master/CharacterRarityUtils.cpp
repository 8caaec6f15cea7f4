/*
 * Maps a rarity number to its short display name, with N as the fallback for numbers outside the
 * named cases.
 */
#include "data/master/CharacterRarityUtils.h"

std::string CharacterRarityUtils::getRarityName(int rarity) {
    switch (rarity) {
        case PHPDefine::kCharacterRarityR: return "R";
        case PHPDefine::kCharacterRaritySR: return "SR";
        case PHPDefine::kCharacterRarityUR: return "UR";
        case PHPDefine::kCharacterRarityLR: return "LR";
        default: return "N";
    }
}
