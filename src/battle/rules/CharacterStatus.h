#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "battle/rules/AilmentManager.h"
#include "battle/rules/CharacterStatusBase.h"
#include "battle/rules/EquipmentStatus.h"
#include "battle/rules/SharedRecord.h"
#include "data/ini/ThemaSkillEffectStatus.h"

// A combatant in the fight: its profile plus everything that changes during the battle (HP and
// current stats, the element now in force, skill charge, revival countdown), its equipment
// bonuses, ailments and theme bonuses. Its getters are the one place where base stats,
// equipment, themes and HP-dependent bonuses combine; the turn computation reads and writes
// combatants only through them. It owns its ailments and theme record; every holder keeps its
// own deep copy of those. Its equipment never changes in the fight, so copies share it.
class CharacterStatus : public CharacterStatusBase {
public:
    // 0 idle, 1 charge begun, 2 charging, 3 invoked.
    enum SkillState : int {
        kSkillStateIdle = 0,
        kSkillStateChargeBegin = 1,
        kSkillStateCharging = 2,
        kSkillStateInvoke = 3,
    };
    static constexpr int kStatusValueMax = 5000;
    // No more status ups and downs can be stacked on a combatant.
    static constexpr int kStatusAilmentMax = 20;

    // An empty profile, alive.
    CharacterStatus() = default;
    // The profile, current stats from the base, the given critical, and a copy of the skill and
    // of the equipment (empty equipment for null); HP starts full.
    CharacterStatus(unsigned characterId, const std::string& name, BattleBase::CharaType charaType, unsigned equipmentId,
                    PHPDefine::EquipmentKindContent equipmentKind, int hp, int attack, int defense, int critical,
                    int speed, int attackCount, const SkillData* skill, PHPDefine::CharacterElement element,
                    int elementLevel, const std::set<int>& themaIds, int attackPriority, PHPDefine::CharacterKind kind,
                    int gender, int positionId, const EquipmentStatus* equipment);
    // An enemy: its profile with the given critical, no equipment; HP starts full.
    CharacterStatus(const CharacterStatusBase& base, int critical);
    // The same with an equipment record of its own (an enemy's gives and resistances).
    CharacterStatus(const CharacterStatusBase& base, int critical, const EquipmentStatus& equipment);
    ~CharacterStatus() override = default;
    CharacterStatus(const CharacterStatus&) = default;
    CharacterStatus& operator=(const CharacterStatus&) = default;
    bool operator==(const CharacterStatus&) const = default;
    // What an action changes most often, compared before the whole record: a snapshot tells a
    // changed combatant from an unchanged one in a few loads. Never true for equal records.
    bool differsInPlay(const CharacterStatus& other) const;
    // Known equal without comparing the records whole: nothing changed since one was copied from
    // the other (the same stamp), and the same skill and ailments, which the battle changes
    // through the pointers a record lends. May be false for equal records, never true for others.
    bool knownEqual(const CharacterStatus& other) const;

    // computed from the element now in force, equipment, themes and HP
    int getHpMax() const override;
    virtual int getAttackValue() const;
    virtual int getDefenseValue() const;
    virtual int getCriticalValue() const;
    virtual int getSpeedValue() const;
    // HP as a percent of getHpMax (hp x 100 / max in double, so 59 of 200 is exactly 29.5); 0
    // when that is below 1.
    double getHpPercent() const;
    int getDamage(int damage, int targetKind, int targetElement,
                  const std::vector<PHPDefine::AilmentWholeType>& targetAilmentWholeTypes) const;
    // The skill gauge gained by the first hit and by each later hit of an attack.
    std::pair<float, float> getSkillGaugeGainValue() const;
    float getAddSkillGaugeByDamage() const;
    float getAddSkillGaugeByOverKill() const;
    int getAddEsotericGaugeByOverKill() const;
    // The theme factor of skill damage, 1 when the record holds 0.
    float getSkillDamageCorrect() const;
    // What one use of the skill costs; 0 without a skill.
    float getNeedSkillGauge() const;

    // skill and state questions
    bool isEnabledSkill(float available) const;
    bool isSkillStateInvoke() const;
    bool isCoolTime() const;
    void setSkillCoolTime(int turns);
    bool isEnabledRevival() const { return !isExist_ && revivalTurn_ == 0; }
    // Frozen or bound.
    bool isDisabledActionAilment() const;
    bool isOccurElementAilment() const { return ailments_.getElement()->getType() != 0; }
    // May be chosen as a target: alive and not under water.
    bool getEnabledTarget() const { return isExist_ && !underWaterAttack_; }

    // ailment questions; none adds an entry
    bool checkSpecialAilment(BattleBase::SpecialAilmentType type) const { return ailments_.hasSpecial(type); }
    // The element ailment's whole type when there is one, then each others, status (one per
    // stacked ailment) and special ailment's.
    std::vector<PHPDefine::AilmentWholeType> getAilmentWholeTypes() const;
    // 1 when a new element ailment may replace the current one, 0 when the ailment may be given,
    // -1 when it may not (guarded, already present, too many stacked, or no such ailment).
    int checkNewAilmentData(int wholeType) const;
    ElementAilment getElementAilment() const { return *ailments_.getElement(); }
    std::map<BattleBase::OthersAilmentType, OthersAilment> getOthersAilment() const { return ailments_.copyOthers(); }
    std::vector<StatusAilment> getStatusAilment() const { return ailments_.copyStatus(); }
    std::map<BattleBase::SpecialAilmentType, SpecialAilment> getSpecialAilment() const {
        return ailments_.copySpecial();
    }

    // HP
    // Never below 0 (a result below 1 leaves 0); answers the new HP.
    int subHp(int damage);
    // Never above getHpMax; answers the new HP.
    int addHp(int heal);
    void setHpMax(int hpMax) {
        hpMax_ = hpMax;
        changed();
    }
    int getHp() const { return hp_; }
    void setHp(int hp) {
        hp_ = hp;
        changed();
    }

    // current stats
    // Only a commander's attack is set this way: it comes from the esoteric.
    void setAttackValue(int value);
    int addAttackValue(int delta);
    int addDefenseValue(int delta);
    // getSpeedValue + delta within 0..5000, without storing it.
    int addSpeedValue(int delta) const;
    int addCriticalValue(int delta);
    // The current speed + delta within 0..5000, stored (a speed up or down at the turn start).
    int changeSpeedValue(int delta);
    void setAttackValueDefault() {
        if (attackValue_ == attack_) return;
        attackValue_ = attack_;
        changed();
    }
    void setDefenseValueDefault() {
        if (defenseValue_ == defense_) return;
        defenseValue_ = defense_;
        changed();
    }
    void setSpeedValueDefault() {
        if (speedValue_ == speed_) return;
        speedValue_ = speed_;
        changed();
    }
    void setCriticalValueDefault() {
        if (criticalValue_ == 0) return;
        criticalValue_ = 0;
        changed();
    }
    void resetStatusValue();

    // ailments
    // An element ailment changes the element in force to its own (level 1) and interrupts a charge.
    void setElementAilment(const ElementAilment& ailment);
    void resetElementAilment();
    void resetElementAndOthersAilment();
    void setOthersAilment(const OthersAilment& ailment) { ailments_.setOthersAilment(ailment); }
    void setOthersAilment(const AilmentManager::OthersMap& ailments) { ailments_.setOthersAilment(ailments); }
    void setStatusAilment(const StatusAilment& ailment) { ailments_.setStatusAilment(ailment); }
    void setStatusAilment(const AilmentManager::StatusList& ailments) { ailments_.setStatusAilment(ailments); }
    void setSpecialAilment(const SpecialAilment& ailment) { ailments_.setSpecialAilment(ailment); }
    void setSpecialAilment(const AilmentManager::SpecialMap& ailments) { ailments_.setSpecialAilment(ailments); }
    void deleteOthersAilment() { ailments_.deleteOthers(); }
    void deleteOthersAilment(BattleBase::OthersAilmentType type) { ailments_.deleteOthers(type); }
    void deleteStatusAilment() { ailments_.deleteStatus(); }
    void deleteSpecialAilment() { ailments_.deleteSpecial(); }
    void deleteSpecialAilment(BattleBase::SpecialAilmentType type) { ailments_.deleteSpecial(type); }
    // Every ailment cleared and the stats reset.
    void deleteAilmentData();
    virtual AilmentManager* getAilmentManager() { return &ailments_; }
    virtual const AilmentManager* getAilmentManager() const { return &ailments_; }
    virtual void setAilmentManager(const AilmentManager& ailments) { ailments_ = ailments; }

    // life
    // Dead with a revival countdown; every ailment and stat change and the skill's charge and
    // cool time are cleared.
    void setDie(int revivalTurns);
    void resetSkillValueWithStatus();
    // Alive with the base maximum HP, or the given HP when it is smaller (0 means full).
    void revival(int hp);
    virtual bool getIsExist() const { return isExist_; }
    int getRevivalTurn() const { return revivalTurn_; }
    void setRevivalTurn(int turns) {
        revivalTurn_ = turns;
        changed();
    }

    // the rest of the fight's state
    const EquipmentStatus& getEquipment() const { return equipment_.get(); }
    int getSkillState() const { return skillState_; }
    void setSkillState(int state) {
        skillState_ = state;
        changed();
    }
    PHPDefine::CharacterElement getCurrentElement() const { return currentElement_; }
    int getCurrentElementLevel() const { return currentElementLevel_; }
    const std::set<int>& getThemaIds() const { return themaIds_; }
    const ThemaSkillEffectStatus& getThemaStatus() const { return thema_; }
    // Set before every action on every living combatant, mostly to what it holds already: only a
    // real change is one.
    void setThemaStatus(const ThemaSkillEffectStatus& thema);
    virtual bool getSkillEndDown() const { return skillEndDown_; }
    virtual void setSkillEndDown(bool value) {
        skillEndDown_ = value;
        changed();
    }
    virtual bool getDownTriggerAllDown() const { return downTriggerAllDown_; }
    virtual void setDownTriggerAllDown(bool value) {
        downTriggerAllDown_ = value;
        changed();
    }
    virtual float getOrderSpeed() const { return orderSpeed_; }
    virtual void setOrderSpeed(float speed) {
        orderSpeed_ = speed;
        changed();
    }
    void addOrderSpeed(float speed) {
        orderSpeed_ += speed;
        changed();
    }
    virtual bool getUnderWaterAttack() const { return underWaterAttack_; }
    virtual void setUnderWaterAttack(bool value) {
        underWaterAttack_ = value;
        changed();
    }

private:
    // Current stats, element and HP from the base, for the two profile constructors.
    void startFight(int critical);
    // The HP percent the equipment's stats are read at (0 for equipment without a low-HP block,
    // which never reads it).
    double equipmentHpPercent() const;

    // Fixed for the whole fight: every snapshot of the combatant shares it.
    SharedRecord<EquipmentStatus> equipment_;
    int hp_ = 0;
    int attackValue_ = 0;
    int defenseValue_ = 0;
    int criticalValue_ = 0;
    int speedValue_ = 0;
    AilmentManager ailments_;
    int skillState_ = kSkillStateIdle;
    bool isExist_ = true;
    int revivalTurn_ = 0;
    PHPDefine::CharacterElement currentElement_ = PHPDefine::kCharacterElementNone;
    int currentElementLevel_ = 0;
    std::set<int> themaIds_;
    ThemaSkillEffectStatus thema_;
    bool skillEndDown_ = false;
    bool downTriggerAllDown_ = false;
    float orderSpeed_ = 0.0f;
    bool underWaterAttack_ = false;
};
