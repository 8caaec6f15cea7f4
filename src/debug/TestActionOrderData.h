/*
 * Holds plain values that sort by descending speed, with equal speeds left unordered by the
 * comparison.
 */
#pragma once

#include "battle/rules/BattleBase.h"

// A made-up combatant of the second turn-order simulator.
class TestActionOrderData {
public:
    TestActionOrderData() = default;
    TestActionOrderData(int uniqueId, int characterId, BattleBase::SideType side, int speed)
        : uniqueId(uniqueId), characterId(characterId), side(side), speed(speed) {}

    // The faster first.
    static bool sortSpeedDesc(const TestActionOrderData& a, const TestActionOrderData& b) { return a.speed > b.speed; }

    // Unique within one side only: the simulator numbers both sides from 1, so side tells them
    // apart.
    int uniqueId = 0;
    int characterId = 0;
    BattleBase::SideType side = BattleBase::kSideTypeNone;
    int speed = 0;
};
