/*
 * Keeps a stat change's own type, hands the base its whole type, and builds the Japanese label for
 * a stat and its direction.
 */
#include "battle/rules/StatusAilment.h"

void StatusAilment::set(int turn, int value, int type) {
    type_ = type;
    setBase(turn, value, toWholeType(type));
}

PHPDefine::AilmentWholeType StatusAilment::toWholeType(int type) {
    if (type < BattleBase::kStatusAilmentTypeAttack || type > BattleBase::kStatusAilmentTypeCritical) {
        return PHPDefine::kAilmentWholeTypeNone;
    }
    // The two numberings run in step, 6 apart: types 1 to 4 become 7 to 10, so type 3 gives 9.
    return static_cast<PHPDefine::AilmentWholeType>(type + 6);
}

std::string StatusAilment::getName(int type, int value) {
    std::string stat;
    switch (type) {
        case BattleBase::kStatusAilmentTypeAttack: stat = "攻撃力"; break;
        case BattleBase::kStatusAilmentTypeDefense: stat = "防御力"; break;
        case BattleBase::kStatusAilmentTypeSpeed: stat = "行動力"; break;
        case BattleBase::kStatusAilmentTypeCritical: stat = "会心力"; break;
        default: return "";
    }
    return stat + (value < 0 ? "ダウン" : "アップ");
}
