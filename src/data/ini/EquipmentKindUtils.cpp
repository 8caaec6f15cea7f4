/*
 * Turns an equipment kind or its finer content into the Japanese word shown to the player, through
 * two independent switches over string literals with no state behind them.
 */
#include "data/ini/EquipmentKindUtils.h"

const char* EquipmentKindUtils::getKindName(PHPDefine::EquipmentKind kind) {
    switch (kind) {
    case PHPDefine::kEquipmentKindSword: return "ソード";
    case PHPDefine::kEquipmentKindRod: return "ロッド";
    case PHPDefine::kEquipmentKindAxe: return "アックス";
    }
    // A value matching no case falls out of the switch to here; the int overloads cast without
    // checking, so such a value can arrive.
    return "";
}

const char* EquipmentKindUtils::getKindContentName(PHPDefine::EquipmentKindContent content) {
    switch (content) {
    case PHPDefine::kEquipmentKindContentGreatSword: return "大剣";
    case PHPDefine::kEquipmentKindContentLongSword: return "直剣";
    case PHPDefine::kEquipmentKindContentRapier: return "刺剣";
    case PHPDefine::kEquipmentKindContentSabre: return "曲剣";
    case PHPDefine::kEquipmentKindContentKatana: return "日本刀";
    case PHPDefine::kEquipmentKindContentPilgrimStaff: return "錫杖";
    case PHPDefine::kEquipmentKindContentWand: return "杖";
    case PHPDefine::kEquipmentKindContentDoubleBlade: return "両刃";
    case PHPDefine::kEquipmentKindContentSingleBlade: return "片刃";
    case PHPDefine::kEquipmentKindContentHammer: return "ハンマー";
    }
    return "";
}
