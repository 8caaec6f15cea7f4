#pragma once

#include <string>

#include "battle/rules/AilmentBase.h"
#include "battle/rules/BattleBase.h"

// Skill seal (whole type 5) or poison (6); at most one of each on a combatant.
class OthersAilment : public AilmentBase {
public:
    OthersAilment() = default;
    bool operator==(const OthersAilment&) const = default;
    OthersAilment(int turn, int value, int type) { set(turn, value, type); }

    void set(int turn, int value, int type);
    int getType() const override { return type_; }

    // 0 for a type outside the family.
    static PHPDefine::AilmentWholeType toWholeType(int type);
    // "スキル封印", "毒"; "" for any other type.
    static std::string getName(int type);

private:
    int type_ = BattleBase::kOthersAilmentTypeNone;
};
