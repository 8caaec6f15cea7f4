#pragma once

#include "battle/view/BattleLWFBase.h"

// The large combo word when an attack meets the element ailment it combines with: freeze, bind,
// paralysis or burn. Combo types and element ailment types are the battle rules' (ints until the
// rules name them).
class ComboLWF : public BattleLWFBase {
public:
    enum State : int { kStateIdle = 0, kStateRunning = 1 };
    static constexpr const char* kPath = "flash/lwf/battle/combo/combo.lwf";
    static constexpr const char* kWordMovie = "moji_mc";
    // The combo types with a word.
    static constexpr int kComboNone = 0;
    static constexpr int kComboFreeze = 1;
    static constexpr int kComboBind = 2;
    static constexpr int kComboParalysis = 3;
    static constexpr int kComboBurn = 4;

    static ComboLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    ComboLWF() = default;
    ~ComboLWF() override;

    // Plays the animation whatever the type; false, with the word and the state left as they
    // were, for a type without a word.
    bool start(int comboType);
    using BattleLWFBase::start;
    bool isRunning() const { return state_ == kStateRunning; }
    virtual State getState() const { return state_; }
    virtual void setState(State state) { state_ = state; }

    // The label of the word movie for a combo type; "" for one without a word.
    static const char* wordLabel(int comboType);
    // The combo an element ailment makes: burn 1 -> 4, freeze 2 -> 1, paralysis 3 -> 3,
    // bind 4 -> 2, anything else none.
    static int convertToType(int elementAilmentType);

private:
    State state_ = kStateIdle;
};
