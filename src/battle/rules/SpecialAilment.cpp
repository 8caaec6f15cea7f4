/*
 * Stores a special ailment's own type and hands turn, value and the matching whole type to the
 * shared base; a type outside the family gets whole type none.
 */
#include "battle/rules/SpecialAilment.h"

void SpecialAilment::set(int turn, int value, int type) {
    type_ = type;
    setBase(turn, value, toWholeType(type));
}

PHPDefine::AilmentWholeType SpecialAilment::toWholeType(int type) {
    switch (type) {
        case BattleBase::kSpecialAilmentTypeAilmentGuard: return PHPDefine::kAilmentWholeTypeAilmentGuard;
        case BattleBase::kSpecialAilmentTypeDamageNullification: return PHPDefine::kAilmentWholeTypeDamageNullification;
        default: return PHPDefine::kAilmentWholeTypeNone;
    }
}
