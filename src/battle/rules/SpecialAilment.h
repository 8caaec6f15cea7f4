#pragma once

#include "battle/rules/AilmentBase.h"
#include "battle/rules/BattleBase.h"

// Ailment guard (whole type 11) or damage nullification (12); at most one of each.
class SpecialAilment : public AilmentBase {
public:
    SpecialAilment() = default;
    bool operator==(const SpecialAilment&) const = default;
    SpecialAilment(int turn, int value, int type) { set(turn, value, type); }

    void set(int turn, int value, int type);
    int getType() const override { return type_; }

    // 0 for a type outside the family.
    static PHPDefine::AilmentWholeType toWholeType(int type);

private:
    int type_ = BattleBase::kSpecialAilmentTypeNone;
};
