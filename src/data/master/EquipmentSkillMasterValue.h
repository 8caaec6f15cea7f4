#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A passive skill that equipment carries: its text, and what the battle does with its parameters.
class EquipmentSkillMasterValue {
public:
    // Value kinds, each naming the equipment-status operation the battle hands "value" to.
    enum ValueKind : int {
        kValueKindAilmentGiveOthers = 100,
        kValueKindAilmentGiveSelf = 101,
        kValueKindStatusAilmentGiveOthers = 102,
        kValueKindAilmentRegist = 200,
        kValueKindCharaKindDamage = 300,
        kValueKindCharacterElementDamage = 301,
        kValueKindAilmentDamage = 302,
        kValueKindAddDamage = 400,
        kValueKindHealByDamage = 500,
        kValueKindHealByDefeat = 501,
        kValueKindSelfDamage = 600,
        kValueKindStatusValue = 700,
        kValueKindStatusValueByElement = 701,
        kValueKindStatusValueByCharaKind = 702,
        kValueKindStatusValueByHpLess = 703,
        kValueKindAddSkillGaugeByAttack = 800,
        kValueKindAddSkillGaugeByDamage = 801,
        kValueKindAddSkillGaugeByOverKill = 802,
        kValueKindAddEsotericGaugeByOverKill = 900,
        kValueKindAllOverDamage = 1000,
    };

    EquipmentSkillMasterValue() = default;
    explicit EquipmentSkillMasterValue(const engine::ValueMap& row);
    explicit EquipmentSkillMasterValue(const RowReader& read);
    virtual ~EquipmentSkillMasterValue() = default;
    EquipmentSkillMasterValue(const EquipmentSkillMasterValue&) = default;
    EquipmentSkillMasterValue& operator=(const EquipmentSkillMasterValue&) = default;

    int equipment_skill_id() const { return equipment_skill_id_; }
    const std::string& description() const { return description_; }
    // ValueKind; any other code does nothing.
    int value_kind() const { return value_kind_; }
    // The skill's parameters, in the form its kind expects.
    const std::string& value() const { return value_; }

private:
    int equipment_skill_id_ = 0;
    std::string description_;
    int value_kind_ = 0;
    std::string value_;
};
