/*
 * Ranks the combatants of a turn by speed, with fixed rules for ties.
 */
#include "battle/rules/ActionOrder.h"

#include <algorithm>

int ActionOrder::convertToActionOrderCharaType(int charaType, bool isPlayerSide) {
    switch (charaType) {
        case BattleBase::kCharaTypeParty:
        case BattleBase::kCharaTypeEnemy: return isPlayerSide ? 3 : 4;
        case BattleBase::kCharaTypeOwnCommander:
        case BattleBase::kCharaTypeOpposingCommander: return isPlayerSide ? 1 : 2;
        default: return 0;
    }
}

// Equal entries give false both ways, as std::sort requires.
bool ActionOrder::sortSpeedAsc(const ActionOrder* a, const ActionOrder* b) {
    if (a->speed_ != b->speed_) return a->speed_ > b->speed_;
    if (a->uniqueId_ != b->uniqueId_) return a->uniqueId_ < b->uniqueId_;
    return a->group_ < b->group_;
}

// What passes a limit is lost: 4990 + 50 gives 5000, and taking 50 off again leaves 4950.
void ActionOrder::addSpeed(float x) { speed_ = std::clamp(speed_ + x, 0.0f, kSpeedMax); }
