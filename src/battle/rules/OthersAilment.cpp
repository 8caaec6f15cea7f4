/*
 * Stores an ailment under its own type and the matching whole type, and maps types to display
 * names.
 */
#include "battle/rules/OthersAilment.h"

void OthersAilment::set(int turn, int value, int type) {
    type_ = type;
    // A type outside the family still stays in type_, while the base receives
    // kAilmentWholeTypeNone.
    setBase(turn, value, toWholeType(type));
}

PHPDefine::AilmentWholeType OthersAilment::toWholeType(int type) {
    switch (type) {
        case BattleBase::kOthersAilmentTypeSkillSeal: return PHPDefine::kAilmentWholeTypeSkillSeal;
        case BattleBase::kOthersAilmentTypePoison: return PHPDefine::kAilmentWholeTypePoison;
        default: return PHPDefine::kAilmentWholeTypeNone;
    }
}

std::string OthersAilment::getName(int type) {
    switch (type) {
        case BattleBase::kOthersAilmentTypeSkillSeal: return "スキル封印";
        case BattleBase::kOthersAilmentTypePoison: return "毒";
        default: return "";
    }
}
