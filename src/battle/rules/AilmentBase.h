#pragma once

#include "core/PHPDefine.h"

// What every ailment record carries: turns left, strength (a percent, an amount or a stat change,
// by its type) and its place in the one number space over all ailments.
class AilmentBase {
public:
    AilmentBase() = default;
    AilmentBase(int turn, int value, PHPDefine::AilmentWholeType wholeType)
        : turn_(turn), value_(value), wholeType_(wholeType) {}
    virtual ~AilmentBase() = default;
    AilmentBase(const AilmentBase&) = default;
    AilmentBase& operator=(const AilmentBase&) = default;
    bool operator==(const AilmentBase&) const = default;

    void setBase(int turn, int value, PHPDefine::AilmentWholeType wholeType) {
        turn_ = turn;
        value_ = value;
        wholeType_ = wholeType;
    }

    int getTurn() const { return turn_; }
    void setTurn(int turn) { turn_ = turn; }
    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }
    PHPDefine::AilmentWholeType getWholeType() const { return wholeType_; }
    // The family's own type; 0 for records of no family.
    virtual int getType() const { return 0; }

private:
    int turn_ = 0;
    int value_ = 0;
    PHPDefine::AilmentWholeType wholeType_ = PHPDefine::kAilmentWholeTypeNone;
};
