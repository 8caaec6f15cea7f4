#pragma once

#include <string>

#include "battle/rules/AilmentBase.h"
#include "battle/rules/OwnedMap.h"

// An ailment that may be inflicted (by equipment on the target or on the wearer, by enemies),
// with its chance in percent. Several sources of one ailment merge into one record.
class AilmentGiveData : public AilmentBase {
public:
    AilmentGiveData() = default;
    bool operator==(const AilmentGiveData&) const = default;
    AilmentGiveData(int rate, int turn, int value, PHPDefine::AilmentWholeType wholeType) {
        set(rate, turn, value, wholeType);
    }
    // The text "wholeType:rate:turn:value"; read leniently (missing or garbled parts count 0).
    explicit AilmentGiveData(const std::string& text);

    // Merges another source of the ailment: the chances add up, the longer duration wins, and
    // the value is replaced, added (stat changes, whole types 7 to 10) or the larger one kept
    // (poison). The whole type becomes the new one.
    void set(int rate, int turn, int value, PHPDefine::AilmentWholeType wholeType);
    void set(const AilmentGiveData& other);

    int getRate() const { return rate_; }

    // One more source of an ailment into a table of them: merged into the record of its whole
    // type, or stored as a new record.
    static void mergeInto(OwnedMap<PHPDefine::AilmentWholeType, AilmentGiveData>& into, int rate, int turn, int value,
                          PHPDefine::AilmentWholeType wholeType);

private:
    int rate_ = 0;
};
