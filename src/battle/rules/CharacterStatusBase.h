#pragma once

#include <optional>
#include <string>

#include "battle/rules/BattleBase.h"
#include "battle/rules/ChangeStamp.h"
#include "battle/rules/SkillData.h"
#include "core/PHPDefine.h"

// A combatant's fixed profile from the master tables: who it is, its weapon, base stats, skill,
// element and kind, and where it stands. It owns its copy of the skill; copies are deep.
class CharacterStatusBase {
public:
    CharacterStatusBase() = default;
    // Copies the skill when one is given. Each base stat is kept twice, as the records carry it.
    CharacterStatusBase(unsigned characterId, const std::string& name, BattleBase::CharaType charaType,
                        unsigned equipmentId, PHPDefine::EquipmentKindContent equipmentKind, int hp, int attack,
                        int defense, int speed, int attackCount, const SkillData* skill,
                        PHPDefine::CharacterElement element, int elementLevel, int attackPriority,
                        PHPDefine::CharacterKind kind, int gender, int positionId);
    virtual ~CharacterStatusBase() = default;
    CharacterStatusBase(const CharacterStatusBase&) = default;
    CharacterStatusBase& operator=(const CharacterStatusBase&) = default;
    bool operator==(const CharacterStatusBase&) const = default;

    virtual int getHpMax() const { return hpMax_; }
    virtual int getPositionId() const { return positionId_; }

    unsigned getCharacterId() const { return characterId_; }
    const std::string& getName() const { return name_; }
    BattleBase::CharaType getCharaType() const { return charaType_; }
    unsigned getEquipmentId() const { return equipmentId_; }
    PHPDefine::EquipmentKindContent getEquipmentKind() const { return equipmentKind_; }
    // The base values, before equipment, themes and ailments.
    int getBaseHpMax() const { return hpMax_; }
    int getBaseAttack() const { return attack_; }
    int getBaseDefense() const { return defense_; }
    int getBaseSpeed() const { return speed_; }
    int getHpMaxCopy() const { return hpMaxCopy_; }
    int getAttackCopy() const { return attackCopy_; }
    int getDefenseCopy() const { return defenseCopy_; }
    int getSpeedCopy() const { return speedCopy_; }
    int getAttackCount() const { return attackCount_; }
    // Null when the combatant has no skill; owned here.
    SkillData* getSkill() const { return skill_ ? &*skill_ : nullptr; }
    PHPDefine::CharacterElement getElement() const { return element_; }
    int getElementLevel() const { return elementLevel_; }
    int getAttackPriority() const { return attackPriority_; }
    PHPDefine::CharacterKind getKind() const { return kind_; }
    int getGender() const { return gender_; }

    // Replaces the skill by a copy (none for null).
    void setSkillData(const SkillData* skill);
    // Takes a copy only of a real skill (id not 0); otherwise keeps the skill held.
    void setSkillData(const SkillData& skill);
    // The skill is present and awakened.
    bool isAwake() const { return skill_ && skill_->getIsAwake(); }

    // The base values as the fight changes them. A commander's attack comes from its esoteric.
    void setBaseAttack(int attack) {
        attack_ = attack;
        changed();
    }
    // The stage's element effect: attack, defense or speed (1, 2, 3) and its copy become
    // percent / 100 of themselves, truncated and within the int range; any other stat changes
    // nothing.
    void scaleBaseStat(BattleBase::StageEffect stat, int percent);
    // A continue: maximum HP, attack, defense and speed become percent / 100 of the copies (the
    // values the combatant was created with), truncated and within the int range, so that
    // factors never compound.
    void setBaseStatsFromCopies(int percent);

protected:
    // Every change of a field below but the skill takes a new stamp. The skill is changed through
    // the pointer getSkill lends, so holders compare it instead.
    void changed() { stamp_.renew(); }
    const ChangeStamp& stamp() const { return stamp_; }

    unsigned characterId_ = 0;
    std::string name_;
    BattleBase::CharaType charaType_ = BattleBase::kCharaTypeNone;
    unsigned equipmentId_ = 0;
    PHPDefine::EquipmentKindContent equipmentKind_ = static_cast<PHPDefine::EquipmentKindContent>(0);
    int hpMax_ = 0;
    int hpMaxCopy_ = 0;
    int attack_ = 0;
    int attackCopy_ = 0;
    int defense_ = 0;
    int defenseCopy_ = 0;
    int speed_ = 0;
    int speedCopy_ = 0;
    int attackCount_ = 0;
    // Held in place, not on the heap: every snapshot of a combatant copies it. The battle changes
    // its charge and cool time through the pointer even a const holder lends.
    mutable std::optional<SkillData> skill_;
    PHPDefine::CharacterElement element_ = PHPDefine::kCharacterElementNone;
    int elementLevel_ = 0;
    int attackPriority_ = 0;
    PHPDefine::CharacterKind kind_ = static_cast<PHPDefine::CharacterKind>(0);
    int gender_ = 0;
    int positionId_ = 0;
    ChangeStamp stamp_;
};
