#pragma once

#include "battle/rules/BattleBase.h"

// One entry of a turn's action order: who acts, at what speed, and the group that breaks ties
// (own commander 1, opposing commander 2, the player's characters 3, the enemy's 4, the friend 0).
class ActionOrder {
public:
    static constexpr float kSpeedMax = 5000.0f;

    ActionOrder() = default;
    // The speed is taken as it is; only addSpeed keeps it within range.
    ActionOrder(int uniqueId, BattleBase::CharaType charaType, float speed, bool isPlayerSide)
        : uniqueId_(uniqueId), charaType_(charaType), group_(convertToActionOrderCharaType(charaType, isPlayerSide)),
          speed_(speed) {}
    virtual ~ActionOrder() = default;
    ActionOrder(const ActionOrder&) = default;
    ActionOrder& operator=(const ActionOrder&) = default;

    static int convertToActionOrderCharaType(int charaType, bool isPlayerSide);
    // Whether a acts before b: faster first, then the smaller unique id, then the smaller group.
    static bool sortSpeedAsc(const ActionOrder* a, const ActionOrder* b);

    // speed + x within 0..5000.
    void addSpeed(float x);

    int getUniqueId() const { return uniqueId_; }
    BattleBase::CharaType getCharaType() const { return charaType_; }
    int getGroup() const { return group_; }
    float getSpeed() const { return speed_; }

private:
    int uniqueId_ = 0;
    BattleBase::CharaType charaType_ = BattleBase::kCharaTypeNone;
    int group_ = 0;
    float speed_ = 0.0f;
};
