#pragma once

#include "battle/rules/BattleArithmetic.h"
#include "battle/rules/BattleBase.h"

// What the start of a turn did to one combatant: its HP change (negative for the damage of
// element and others ailments), whether it died, and what an enemy that died then dropped.
class TurnStartData {
public:
    TurnStartData() = default;
    virtual ~TurnStartData() = default;
    TurnStartData(const TurnStartData&) = default;
    TurnStartData& operator=(const TurnStartData&) = default;

    virtual int getHpValue() const { return hpValue_; }
    virtual void setHpValue(int value) { hpValue_ = value; }
    // The ticks of one turn start add up at the ends of the int range: a burn on top of a poison
    // that already took the whole range stays the whole range.
    void addHpValue(int value) { hpValue_ = BattleArithmetic::add(hpValue_, value); }
    // A damage taken: the change is its negation, INT_MIN included.
    void subHpValue(int damage) { hpValue_ = BattleArithmetic::clampToInt(static_cast<int64_t>(hpValue_) - damage); }
    virtual bool getIsDeath() const { return isDeath_; }
    virtual void setIsDeath(bool isDeath) { isDeath_ = isDeath; }
    virtual BattleBase::ChestType getDropChest() const { return dropChest_; }
    virtual void setDropChest(BattleBase::ChestType chest) { dropChest_ = chest; }
    virtual int getDropGold() const { return dropGold_; }
    virtual void setDropGold(int gold) { dropGold_ = gold; }

private:
    int hpValue_ = 0;
    bool isDeath_ = false;
    BattleBase::ChestType dropChest_ = BattleBase::kChestTypeNone;
    int dropGold_ = 0;
};
