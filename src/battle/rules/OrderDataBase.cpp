/*
 * Copies the caller's statuses and results into members the record owns and keeps the plain values
 * as given.
 */
#include "battle/rules/OrderDataBase.h"

// The maps hold lent pointers, which need to stay valid only during this call.
OrderDataBase::OrderDataBase(const StatusMap& statuses, const ResultMap& results, int targetUniqueId,
                             BattleBase::AttackType attackType, BattleBase::CharaType actionCharaType,
                             int actionUniqueId, BattleBase::ActionType actionType,
                             const ActionResultData* actionCharaResult, int actionParam)
    : statuses_(statuses),
      results_(results),
      targetUniqueId_(targetUniqueId),
      attackType_(attackType),
      actionCharaType_(actionCharaType),
      actionUniqueId_(actionUniqueId),
      actionType_(actionType),
      actionCharaResult_(actionCharaResult),
      actionParam_(actionParam) {}
