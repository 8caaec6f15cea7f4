/*
 * Builds and merges records of ailments that may be inflicted. The text constructor, the copying
 * overload and the table merge all end in the four-value set, so a first source and a later one
 * follow the same rules, starting from a zeroed record.
 */
#include "battle/rules/AilmentGiveData.h"

#include <algorithm>

#include "battle/rules/BattleArithmetic.h"
#include "battle/rules/ValueText.h"

AilmentGiveData::AilmentGiveData(const std::string& text) {
    if (text.empty()) return;
    // The text puts the whole type first, while set takes it last: "7:30:3:10" is type 7, rate 30,
    // 3 turns, value 10.
    const ValueText parts(text, ":");
    set(parts.getInt(1), parts.getInt(2), parts.getInt(3), static_cast<PHPDefine::AilmentWholeType>(parts.getInt(0)));
}

void AilmentGiveData::set(int rate, int turn, int value, PHPDefine::AilmentWholeType wholeType) {
    // The sum stops only at the int range, not at 100: 60 and 70 give 130.
    rate_ = BattleArithmetic::add(rate_, rate);
    int merged = value;
    if (wholeType >= PHPDefine::kAilmentWholeTypeAttack && wholeType <= PHPDefine::kAilmentWholeTypeCritical) {
        merged = BattleArithmetic::add(getValue(), value);
    } else if (wholeType == PHPDefine::kAilmentWholeTypePoison) {
        merged = std::max(getValue(), value);
    }
    // The merged value has to be worked out before this call overwrites the held one. Taking the
    // larger turn also lifts a negative turn to 0 on a new record.
    setBase(std::max(getTurn(), turn), merged, wholeType);
}

void AilmentGiveData::mergeInto(OwnedMap<PHPDefine::AilmentWholeType, AilmentGiveData>& into, int rate, int turn,
                                int value, PHPDefine::AilmentWholeType wholeType) {
    if (AilmentGiveData* held = into.find(wholeType)) {
        held->set(rate, turn, value, wholeType);
    } else {
        into.set(wholeType, AilmentGiveData(rate, turn, value, wholeType));
    }
}

void AilmentGiveData::set(const AilmentGiveData& other) {
    set(other.getRate(), other.getTurn(), other.getValue(), other.getWholeType());
}
