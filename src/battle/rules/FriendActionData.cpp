/*
 * Builds a friend's action by passing the shared record part to OrderDataBase and keeping only the
 * four friend-specific values here.
 */
#include "battle/rules/FriendActionData.h"

// The base gets a null actor result, so getActionResultDataActionChara answers null until a setter
// stores one.
FriendActionData::FriendActionData(FriendActionType friendActionType, PositionType positionType, int direction,
                                   AttackPattern attackPattern, const StatusMap& statuses, const ResultMap& results,
                                   int targetUniqueId, BattleBase::AttackType attackType,
                                   BattleBase::ActionType actionType, int actionParam)
    : OrderDataBase(statuses, results, targetUniqueId, attackType, BattleBase::kCharaTypeFriend, 0, actionType, nullptr,
                    actionParam),
      friendActionType_(friendActionType),
      positionType_(positionType),
      direction_(direction),
      attackPattern_(attackPattern) {}
