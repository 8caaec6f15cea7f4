#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/rules/AilmentGiveData.h"
#include "battle/rules/BattleBase.h"
#include "battle/rules/CharacterStatusBase.h"
#include "battle/rules/EnemySkillData.h"
#include "battle/rules/OwnedMap.h"
#include "core/PHPDefine.h"

class EnemyMasterValue;
class EquipmentStatus;

// An enemy of a wave as the load scene builds it from its master row: its profile, how it enters
// and is drawn, what it drops, and which skills it chooses in which situation. The fight itself
// uses a CharacterStatus made from the profile. It owns its patterns; copies are deep.
class EnemyStatus : public CharacterStatusBase {
public:
    using SkillPatterns = std::map<PHPDefine::EnemySkillPattern, EnemySkillData*>;

    EnemyStatus() = default;
    // The skill pattern text is "pattern,rate,skillId:weight,..." items joined by "_"; a later
    // pattern of the same number takes the earlier one's place.
    EnemyStatus(unsigned characterId, const std::string& name, BattleBase::CharaType charaType, unsigned equipmentId,
                PHPDefine::EquipmentKindContent equipmentKind, int hp, int attack, int defense, int speed,
                int attackCount, const SkillData* skill, PHPDefine::CharacterElement element, int elementLevel,
                int attackPriority, PHPDefine::CharacterKind kind, PHPDefine::BattleEncountKind encountKind,
                BattleBase::ChestType chestType, int dropValue, PHPDefine::CharaViewType viewType,
                const std::string& skillPatternText, int gender, int positionId);
    ~EnemyStatus() override = default;
    EnemyStatus(const EnemyStatus&) = default;
    EnemyStatus& operator=(const EnemyStatus&) = default;

    // Replaces the pattern's data with a copy.
    void setEnemySkillData(PHPDefine::EnemySkillPattern pattern, const EnemySkillData& data);
    SkillPatterns getEnemySkillData() const { return skillPatterns_.view(); }
    // The pattern's data or null.
    EnemySkillData* getEnemySkillData(PHPDefine::EnemySkillPattern pattern) const { return skillPatterns_.find(pattern); }

    PHPDefine::BattleEncountKind getEncountKind() const { return encountKind_; }
    BattleBase::ChestType getChestType() const { return chestType_; }
    int getDropValue() const { return dropValue_; }
    PHPDefine::CharaViewType getViewType() const { return viewType_; }

    // What its hits may inflict and how well it resists each ailment; the fight status carries
    // both in its equipment record, where every combatant's gives and resistances are read.
    using AilmentGives = std::vector<AilmentGiveData>;
    using AilmentRegist = std::map<PHPDefine::AilmentWholeType, int>;
    const AilmentGives& getAilmentGiveData() const { return ailmentGives_; }
    void setAilmentGiveData(const AilmentGives& gives) { ailmentGives_ = gives; }
    const AilmentRegist& getAilmentRegistData() const { return ailmentRegist_; }
    void setAilmentRegistData(const AilmentRegist& regist) { ailmentRegist_ = regist; }
    // The equipment record of its fight status: the gives (merged per whole type) and resistances.
    EquipmentStatus fightEquipment() const;

    // An enemy of an ordinary wave from its master row at level lv (base + (lv - 1) x grow for
    // HP, attack, defense and speed), the index-th (1-based) of a wave of enemyCount, with the
    // chest and gold it drops; its weapon's kind from the equipment master (0 when absent).
    static EnemyStatus fromMaster(const EnemyMasterValue& row, int level, int uniqueId, int enemyCount,
                                  BattleBase::ChestType chestType, int gold);
    // The screen slot of the index-th (1-based) enemy of a wave of count enemies (1 to 5); 0
    // outside the table.
    static int getEnemyPositionId(int count, int index);

    // The master's "ailment_data": one give per ","-separated item ("wholeType:rate:turn:value"),
    // empty items skipped.
    static AilmentGives parseAilmentGives(const std::string& text);
    // The master's "ailment_regist": resistances joined by ":" in the order of
    // BattleBase::getAilmentRegistTypes; parts past that list are not read.
    static AilmentRegist parseAilmentRegist(const std::string& text);

    // The patterns of a text; empty items and empty skill entries are skipped.
    static std::map<PHPDefine::EnemySkillPattern, EnemySkillData> parseSkillPatterns(const std::string& text);

private:
    PHPDefine::BattleEncountKind encountKind_ = static_cast<PHPDefine::BattleEncountKind>(0);
    BattleBase::ChestType chestType_ = BattleBase::kChestTypeNone;
    int dropValue_ = 0;
    PHPDefine::CharaViewType viewType_ = static_cast<PHPDefine::CharaViewType>(0);
    OwnedMap<PHPDefine::EnemySkillPattern, EnemySkillData> skillPatterns_;
    AilmentGives ailmentGives_;
    AilmentRegist ailmentRegist_;
};
