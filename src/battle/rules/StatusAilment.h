#pragma once

#include <string>

#include "battle/rules/AilmentBase.h"
#include "battle/rules/BattleBase.h"

// A stat up (value 0 or more) or down (below 0) of attack, defense, speed or critical; whole
// types 7 to 10. Several of one type may be stacked on a combatant.
class StatusAilment : public AilmentBase {
public:
    StatusAilment() = default;
    bool operator==(const StatusAilment&) const = default;
    StatusAilment(int turn, int value, int type) { set(turn, value, type); }

    void set(int turn, int value, int type);
    int getType() const override { return type_; }

    // 0 for a type outside the family.
    static PHPDefine::AilmentWholeType toWholeType(int type);
    // The stat's name followed by "ダウン" for a negative value, else "アップ"; "" for another type.
    static std::string getName(int type, int value);

private:
    int type_ = BattleBase::kStatusAilmentTypeNone;
};
