#pragma once

#include "battle/rules/OrderDataBase.h"

// The friend character's action within a played-back record: one of its two gimmick actions or
// its defence, where it stands beside the character it serves, and how it attacks. Its actor is
// always the friend (unique id 0), with no result of its own.
class FriendActionData : public OrderDataBase {
public:
    enum FriendActionType : int {
        kFriendActionTypeNone = 0,
        kFriendActionTypeGimmick1 = 1,
        kFriendActionTypeGimmick2 = 2,
        kFriendActionTypeDefense = 3,
    };
    // Where the friend stands relative to the character it serves.
    enum PositionType : int {
        kPositionTypeOwn = 0,
        kPositionTypeBeside1 = 1,
        kPositionTypeBeside2 = 2,
    };
    // Carried to the view unchanged.
    enum AttackPattern : int {};

    FriendActionData() = default;
    FriendActionData(FriendActionType friendActionType, PositionType positionType, int direction,
                     AttackPattern attackPattern, const StatusMap& statuses, const ResultMap& results,
                     int targetUniqueId, BattleBase::AttackType attackType, BattleBase::ActionType actionType,
                     int actionParam);
    ~FriendActionData() override = default;
    FriendActionData(const FriendActionData&) = default;
    FriendActionData& operator=(const FriendActionData&) = default;
    FriendActionData(FriendActionData&&) noexcept = default;
    FriendActionData& operator=(FriendActionData&&) noexcept = default;

    FriendActionType getFriendActionType() const { return friendActionType_; }
    PositionType getPositionType() const { return positionType_; }
    // The character direction the view turns the friend to.
    int getDirection() const { return direction_; }
    AttackPattern getAttackPattern() const { return attackPattern_; }

private:
    FriendActionType friendActionType_ = kFriendActionTypeNone;
    PositionType positionType_ = kPositionTypeOwn;
    int direction_ = 0;
    AttackPattern attackPattern_ = static_cast<AttackPattern>(0);
};
