#pragma once

#include <string>

#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyStatus.h"

namespace battletest {

// A combatant of the fight with 1000 HP, attack 100, defense 80 and no equipment; its character
// id is 100 + its unique id.
inline CharacterStatus combatant(int uniqueId, BattleBase::CharaType charaType, int speed,
                                 PHPDefine::CharacterElement element = PHPDefine::kCharacterElementFire,
                                 const SkillData* skill = nullptr) {
    return CharacterStatus(static_cast<unsigned>(100 + uniqueId), "c" + std::to_string(uniqueId), charaType, 0,
                           static_cast<PHPDefine::EquipmentKindContent>(0), 1000, 100, 80, 0, speed, 1, skill,
                           element, 1, {}, 0, PHPDefine::kCharacterKindHuman, 0, uniqueId, nullptr);
}

// An enemy of a wave as the load scene builds it: 500 HP, attack 60, defense 40, speed 30.
inline EnemyStatus waveEnemy(int uniqueId, int encountKind = 0, int chest = 0, int gold = 0,
                             PHPDefine::CharacterElement element = PHPDefine::kCharacterElementWater,
                             const std::string& skillPatterns = "") {
    return EnemyStatus(static_cast<unsigned>(900 + uniqueId), "e" + std::to_string(uniqueId),
                       BattleBase::kCharaTypeEnemy, 0, static_cast<PHPDefine::EquipmentKindContent>(0), 500, 60, 40,
                       30, 1, nullptr, element, 1, 0, PHPDefine::kCharacterKindHuman,
                       static_cast<PHPDefine::BattleEncountKind>(encountKind), static_cast<BattleBase::ChestType>(chest),
                       gold, static_cast<PHPDefine::CharaViewType>(0), skillPatterns, 0, uniqueId);
}

}  // namespace battletest
