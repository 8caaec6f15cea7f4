/*
 * Builds an enemy of a wave from its master row: stats scaled to the level, the skill patterns and
 * the ailments it gives and resists, each parsed from a master text. fromMaster drives the work.
 * The constructor turns the skill text into owned patterns, then the two ailment texts are parsed
 * and stored through setters, because the constructor takes no ailments. fightEquipment later
 * repacks those ailments into an equipment record for the fight. An empty text parses to an empty
 * result.
 */
#include "battle/rules/EnemyStatus.h"

#include <cstdint>

#include "battle/rules/BattleArithmetic.h"

#include "battle/rules/EquipmentStatus.h"
#include "battle/rules/ValueText.h"
#include "data/master/EnemyMasterValue.h"
#include "data/master/EquipmentMaster.h"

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
    // The parsed map holds each pattern number once, so the order of these calls does not matter.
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
        // Parts 0 and 1 are the pattern number and the rate, so skills start at index 2. For
        // example "1,300,12:5,13:7" gives pattern 1 with rate 300 and the skills (12, 5) and (13,
        // 7).
        for (size_t i = 2; i < parts.size(); ++i) {
            if (parts.getString(i).empty()) continue;
            const ValueText entry(parts.getString(i), ":");
            skills.emplace_back(entry.getUnsigned(0), entry.getInt(1));
        }
        // Assigning through the index makes a repeated pattern number replace the whole earlier
        // entry; the skills of the two are not joined.
        patterns[static_cast<PHPDefine::EnemySkillPattern>(parts.getInt(0))] = EnemySkillData(parts.getInt(1), skills);
    }
    return patterns;
}

EnemyStatus::AilmentGives EnemyStatus::parseAilmentGives(const std::string& text) {
    AilmentGives gives;
    if (text.empty()) return gives;
    const ValueText items(text, ",");
    for (const std::string& item : items.parts()) {
        if (!item.empty()) gives.emplace_back(item);
    }
    return gives;
}

EnemyStatus::AilmentRegist EnemyStatus::parseAilmentRegist(const std::string& text) {
    AilmentRegist regist;
    if (text.empty()) return regist;
    const ValueText parts(text, ":");
    const std::vector<PHPDefine::AilmentWholeType> types = BattleBase::getAilmentRegistTypes();
    // The position in the text picks the ailment, so this depends on the order of the type list.
    // The loop ends with the shorter side: a text of two parts sets the first two types and leaves
    // the others without an entry.
    for (size_t i = 0; i < types.size() && i < parts.size(); ++i) regist[types[i]] = parts.getInt(i);
    return regist;
}

EquipmentStatus EnemyStatus::fightEquipment() const {
    EquipmentStatus equipment;
    // Gives are added one at a time so that several of the same whole type merge, while the
    // resistances are handed over as a whole map.
    for (const AilmentGiveData& give : ailmentGives_) equipment.setAilmentGiveDataOthers(give);
    equipment.setAilmentRegistData(ailmentRegist_);
    return equipment;
}

EnemyStatus EnemyStatus::fromMaster(const EnemyMasterValue& row, int level, int uniqueId, int enemyCount,
                                    BattleBase::ChestType chestType, int gold) {
    // A master's growth times a level can pass the int range: the stat stops at its end.
    auto grown = [level](int base, int grow) {
        // Level 1 yields the base itself: base 100 with growth 20 is 100 at level 1 and 180 at
        // level 5. The product is widened to 64 bits before the clamp, since an int product could
        // overflow first.
        return BattleArithmetic::clampToInt(static_cast<int64_t>(base) + static_cast<int64_t>(level - 1) * grow);
    };
    const int equipmentKind = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(row.equipment_id())->kind();
    const SkillData noSkill;
    EnemyStatus enemy(static_cast<unsigned>(row.character_id()), row.name(), BattleBase::kCharaTypeEnemy,
                       static_cast<unsigned>(row.equipment_id()),
                       static_cast<PHPDefine::EquipmentKindContent>(equipmentKind), grown(row.hp_base(), row.hp_grow()),
                       grown(row.atk_base(), row.atk_grow()), grown(row.def_base(), row.def_grow()),
                       grown(row.speed_base(), row.speed_grow()), row.attack_cnt(), &noSkill,
                       static_cast<PHPDefine::CharacterElement>(row.element_type()), row.element_lv(), 0,
                       static_cast<PHPDefine::CharacterKind>(row.kind()),
                       static_cast<PHPDefine::BattleEncountKind>(row.encount_kind()), chestType, gold,
                       static_cast<PHPDefine::CharaViewType>(row.chara_view_type()), row.skill_data(), row.gender(),
                       getEnemyPositionId(enemyCount, uniqueId));
    enemy.setAilmentGiveData(parseAilmentGives(row.ailment_data()));
    enemy.setAilmentRegistData(parseAilmentRegist(row.ailment_regist()));
    return enemy;
}

int EnemyStatus::getEnemyPositionId(int count, int index) {
    // Rows are wave sizes 1 to 5 and columns the enemy's place in the wave. The third enemy of
    // four reads row 3, column 2 and gets slot 4. The zeros only pad the shorter rows.
    static const int kPositions[5][5] = {
        {3, 0, 0, 0, 0}, {1, 2, 0, 0, 0}, {1, 2, 3, 0, 0}, {1, 2, 4, 5, 0}, {1, 2, 3, 4, 5},
    };
    // Rejecting an index above the count keeps the padding from being read as well as keeping both
    // subscripts in the table.
    if (count < 1 || count > 5 || index < 1 || index > count) return 0;
    return kPositions[count - 1][index - 1];
}
