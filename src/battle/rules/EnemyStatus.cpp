#include "battle/rules/EnemyStatus.h"

#include "battle/rules/ValueText.h"

EnemyStatus::EnemyStatus(unsigned characterId, const std::string& name, BattleBase::CharaType charaType,
                         unsigned equipmentId, PHPDefine::EquipmentKindContent equipmentKind, int hp, int attack,
                         int defense, int speed, int attackCount, const SkillData* skill,
                         PHPDefine::CharacterElement element, int elementLevel, int attackPriority,
                         PHPDefine::CharacterKind kind, PHPDefine::BattleEncountKind encountKind,
                         BattleBase::ChestType chestType, int dropValue, PHPDefine::CharaViewType viewType,
                         const std::string& skillPatternText, int gender, int positionId)
    : CharacterStatusBase(characterId, name, charaType, equipmentId, equipmentKind, hp, attack, defense, speed,
                          attackCount, skill, element, elementLevel, attackPriority, kind, gender, positionId),
      encountKind_(encountKind),
      chestType_(chestType),
      dropValue_(dropValue),
      viewType_(viewType) {
    for (const auto& [pattern, data] : parseSkillPatterns(skillPatternText)) setEnemySkillData(pattern, data);
}

void EnemyStatus::setEnemySkillData(PHPDefine::EnemySkillPattern pattern, const EnemySkillData& data) {
    skillPatterns_.set(pattern, data);
}

std::map<PHPDefine::EnemySkillPattern, EnemySkillData> EnemyStatus::parseSkillPatterns(const std::string& text) {
    std::map<PHPDefine::EnemySkillPattern, EnemySkillData> patterns;
    if (text.empty()) return patterns;
    const ValueText items(text, "_");
    for (const std::string& item : items.parts()) {
        if (item.empty()) continue;
        const ValueText parts(item, ",");
        EnemySkillData::Skills skills;
        for (size_t i = 2; i < parts.size(); ++i) {
            if (parts.getString(i).empty()) continue;
            const ValueText entry(parts.getString(i), ":");
            skills.emplace_back(entry.getUnsigned(0), entry.getInt(1));
        }
        patterns[static_cast<PHPDefine::EnemySkillPattern>(parts.getInt(0))] = EnemySkillData(parts.getInt(1), skills);
    }
    return patterns;
}
