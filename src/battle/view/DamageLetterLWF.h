#pragma once

#include "battle/view/BattleLWFBase.h"

// The word beside a combatant struck by a combo hit or a critical hit. A new word cuts the
// last one off.
class DamageLetterLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/damage_test/damage_letter.lwf";

    static DamageLetterLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    DamageLetterLWF() = default;
    ~DamageLetterLWF() override;

    void startCombo();
    void startCritical();
};
