#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/rules/AilmentGiveData.h"
#include "battle/rules/OwnedMap.h"
#include "core/PHPDefine.h"
#include "data/master/EquipmentSkillMasterValue.h"
#include "data/user/UserEquipmentValueEx.h"

// Everything a combatant's equipment (the weapon and the cards in its four slots) adds in battle:
// flat stats, stats by the wearer's element and kind and under low HP, damage bonuses, heal,
// reflection, ailments to inflict and to resist, gauge gains. Its values come from the player's
// equipment row and from equipment skills, each one kind code and one value text. The heal,
// self-damage, reflection and all-over values are only kept here; the turn computation applies
// them. The record owns its ailment records; copies are deep.
class EquipmentStatus {
public:
    // The five stats an equipment bonus adds to.
    class Status {
    public:
        Status() = default;
        Status(int hp, int attack, int defense, int speed, int critical)
            : hp(hp), attack(attack), defense(defense), speed(speed), critical(critical) {}
        // The text "hp:attack:defense:speed:critical", read leniently.
        static Status fromText(const std::string& text);
        void add(const Status& other);
        bool operator==(const Status& other) const = default;

        int hp = 0;
        int attack = 0;
        int defense = 0;
        int speed = 0;
        int critical = 0;
    };

    using AilmentGiveMap = std::map<PHPDefine::AilmentWholeType, AilmentGiveData*>;
    // A resistance or a damage percent per ailment.
    using AilmentValueMap = std::map<PHPDefine::AilmentWholeType, int>;
    using CharaKindMap = std::map<PHPDefine::CharacterKind, int>;
    using ElementMap = std::map<PHPDefine::CharacterElement, int>;
    using StatusByElementMap = std::map<PHPDefine::CharacterElement, Status>;
    using StatusByCharaKindMap = std::map<PHPDefine::CharacterKind, Status>;

    EquipmentStatus() = default;
    virtual ~EquipmentStatus() = default;
    EquipmentStatus(const EquipmentStatus&) = default;
    EquipmentStatus& operator=(const EquipmentStatus&) = default;
    bool operator==(const EquipmentStatus&) const = default;

    // From a row of the player's equipment table: its stats and values, then the skills of the
    // four slotted cards and last the weapon's own skill.
    void setUserEquipment(const UserEquipmentValueEx& userEquipment);
    // Applies one equipment skill of the master; 0 does nothing.
    void setEquipmentSkillMasterValue(int equipmentSkillId);
    // Applies one skill's kind (EquipmentSkillMasterValue::ValueKind) and value text; an unknown
    // kind or a zero text does nothing.
    void setEquipmentSkillValue(int valueKind, const std::string& value);
    // Rebuilds the friend character's record from saved values.
    void setFriendData(int attack, int defense, int speed, int critical, int reflectionRate, int reflectionValue,
                       const AilmentGiveMap& ailmentGiveOthers, const AilmentGiveMap& ailmentGiveSelf,
                       const CharaKindMap& charaKindDamage, const ElementMap& characterElementDamage,
                       const AilmentValueMap& ailmentDamage, int addDamageRate, int addDamageValue,
                       const StatusByElementMap& statusByElement, const StatusByCharaKindMap& statusByCharaKind,
                       float skillGaugeByAttackFirst, float skillGaugeByAttackSecond, int skillGaugeByDamage,
                       float skillGaugeByOverKill, int esotericGaugeByOverKill, int allOverDamageRate,
                       int allOverDamageCorrect);

    void setAilmentRegistData(const AilmentValueMap& regist) { ailmentRegistData_ = regist; }
    // Merges into the entry of the whole type, or stores a new one.
    void setAilmentGiveDataOthers(int rate, int turn, int value, PHPDefine::AilmentWholeType wholeType);
    void setAilmentGiveDataOthers(const AilmentGiveData& data);
    void setAilmentGiveDataOthers(const AilmentGiveMap& data);
    void setAilmentGiveDataSelf(int rate, int turn, int value, PHPDefine::AilmentWholeType wholeType);
    void setAilmentGiveDataSelf(const AilmentGiveData& data);
    void setAilmentGiveDataSelf(const AilmentGiveMap& data);

    // The stats for a wearer of that kind and current element, at that HP percent.
    int getHp(int kind, int element) const;
    int getAttack(int kind, int element, double hpPercent) const;
    int getDefense(int kind, int element, double hpPercent) const;
    int getSpeed(int kind, int element, double hpPercent) const;
    int getCritical(int kind, int element, double hpPercent) const;
    // An outgoing damage with the bonuses against the target's kind, element and ailments (one
    // term per entry of the list); the extra damage is rolled on the battle stream.
    int getDamage(int damage, int targetKind, int targetElement,
                  const std::vector<PHPDefine::AilmentWholeType>& targetAilmentWholeTypes) const;

    const Status& getStatus() const { return status_; }
    int getReflectionRate() const { return reflectionRate_; }
    int getReflectionValue() const { return reflectionValue_; }
    int getSkillGaugeUse() const { return skillGaugeUse_; }
    AilmentGiveMap getAilmentGiveDataOthers() const { return ailmentGiveDataOthers_.view(); }
    AilmentGiveMap getAilmentGiveDataSelf() const { return ailmentGiveDataSelf_.view(); }
    bool hasAilmentGiveDataOthers() const { return !ailmentGiveDataOthers_.empty(); }
    bool hasAilmentGiveDataSelf() const { return !ailmentGiveDataSelf_.empty(); }
    const AilmentValueMap& getAilmentRegistData() const { return ailmentRegistData_; }
    const CharaKindMap& getCharaKindDamage() const { return charaKindDamage_; }
    const ElementMap& getCharacterElementDamage() const { return characterElementDamage_; }
    const AilmentValueMap& getAilmentDamage() const { return ailmentDamage_; }
    int getAddDamageRate() const { return addDamageRate_; }
    int getAddDamageValue() const { return addDamageValue_; }
    int getHealByDamageRate() const { return healByDamageRate_; }
    int getHealByDamageValue() const { return healByDamageValue_; }
    int getHealByDefeat() const { return healByDefeat_; }
    int getSelfDamageRate() const { return selfDamageRate_; }
    int getSelfDamageValue() const { return selfDamageValue_; }
    const StatusByElementMap& getStatusByElement() const { return statusByElement_; }
    const StatusByCharaKindMap& getStatusByCharaKind() const { return statusByCharaKind_; }
    int getHpLessThreshold() const { return hpLessThreshold_; }
    const Status& getHpLessStatus() const { return hpLessStatus_; }
    float getAddSkillGaugeByAttackFirst() const { return addSkillGaugeByAttackFirst_; }
    float getAddSkillGaugeByAttackSecond() const { return addSkillGaugeByAttackSecond_; }
    int getAddSkillGaugeByDamage() const { return addSkillGaugeByDamage_; }
    float getAddSkillGaugeByOverKill() const { return addSkillGaugeByOverKill_; }
    int getAddEsotericGaugeByOverKill() const { return addEsotericGaugeByOverKill_; }
    int getAllOverDamageRate() const { return allOverDamageRate_; }
    int getAllOverDamageCorrect() const { return allOverDamageCorrect_; }

private:
    // The bonus of one stat: flat, by kind and by element; statOf adds the low-HP block below its
    // threshold.
    int flatOf(int Status::*stat, int kind, int element) const;
    int statOf(int Status::*stat, int kind, int element, double hpPercent) const;
    using AilmentGives = OwnedMap<PHPDefine::AilmentWholeType, AilmentGiveData>;
    static void replaceAilmentGives(AilmentGives& into, const AilmentGiveMap& data);

    Status status_;
    int reflectionRate_ = 0;
    int reflectionValue_ = 0;
    int skillGaugeUse_ = 0;
    AilmentGives ailmentGiveDataOthers_;
    AilmentGives ailmentGiveDataSelf_;
    AilmentValueMap ailmentRegistData_;
    CharaKindMap charaKindDamage_;
    ElementMap characterElementDamage_;
    AilmentValueMap ailmentDamage_;
    int addDamageRate_ = 0;
    int addDamageValue_ = 0;
    int healByDamageRate_ = 0;
    int healByDamageValue_ = 0;
    int healByDefeat_ = 0;
    int selfDamageRate_ = 0;
    int selfDamageValue_ = 0;
    StatusByElementMap statusByElement_;
    StatusByCharaKindMap statusByCharaKind_;
    int hpLessThreshold_ = 0;
    Status hpLessStatus_;
    float addSkillGaugeByAttackFirst_ = 0.0f;
    float addSkillGaugeByAttackSecond_ = 0.0f;
    int addSkillGaugeByDamage_ = 0;
    float addSkillGaugeByOverKill_ = 0.0f;
    int addEsotericGaugeByOverKill_ = 0;
    int allOverDamageRate_ = 0;
    int allOverDamageCorrect_ = 0;
};
