/*
 * Maps a kind number to its Japanese name; a kind added to PHPDefine reads as an empty string
 * until it gets a case here.
 */
#include "data/master/CharacterKindUtils.h"

#include "core/PHPDefine.h"

std::string CharacterKindUtils::getKindName(int kind) {
    switch (kind) {
        case PHPDefine::kCharacterKindDemon: return "悪魔";
        case PHPDefine::kCharacterKindYokai: return "妖怪";
        case PHPDefine::kCharacterKindHuman: return "人間";
        case PHPDefine::kCharacterKindMachine: return "機械";
        case PHPDefine::kCharacterKindSpecial: return "特殊";
        default: return "";
    }
}
