#pragma once

#include <vector>

#include "battle/rules/ActionOrder.h"
#include "battle/rules/ActionOrderSpriteData.h"
#include "battle/rules/FriendActionData.h"
#include "battle/rules/OrderDataBase.h"
#include "battle/rules/OwnedList.h"
#include "battle/rules/OwnedRecord.h"
#include "engine/NodePool.h"

// One played-back action with everything the playback needs after it: the turn order at this
// point, the gimmick it plays and those still pending, the skill gauge spent, the friend's action
// (a neutral one when there is none), the battle state and the esoteric gauge. The list of these
// records is the script the battle scene plays; each record owns deep copies of what it holds.
class OrderData : public OrderDataBase {
public:
    using GimmickTypes = std::vector<PHPDefine::BattleGimmickType>;

    OrderData() = default;
    // The target chara type is taken and not kept: the results name every combatant touched.
    OrderData(const StatusMap& statuses, const std::vector<ActionOrder*>& actionOrder,
              PHPDefine::BattleGimmickType gimmickType, const GimmickTypes& leftGimmickTypes, const ResultMap& results,
              int targetUniqueId, BattleBase::AttackType attackType, BattleBase::CharaType targetCharaType,
              BattleBase::CharaType actionCharaType, int actionUniqueId, BattleBase::ActionType actionType,
              const ActionResultData* actionCharaResult, float useSkillGauge, const FriendActionData* friendAction,
              BattleBase::ResultType resultType, int actionParam, int esotericGauge);
    ~OrderData() override = default;
    OrderData(const OrderData&) = default;
    OrderData& operator=(const OrderData&) = default;
    OrderData(OrderData&&) noexcept = default;
    OrderData& operator=(OrderData&&) noexcept = default;

    // The entries in order, lent: they stay owned here, and appending may move them.
    std::vector<ActionOrder*> getActionOrder() const;
    // Appends copies of the entries.
    void setActionOrder(const std::vector<ActionOrder*>& actionOrder);
    // Appends copies of the order's entries from `first` on: what is left of a turn's order.
    void setActionOrder(const OwnedList<ActionOrder>& order, size_t first);
    // One icon per order entry, from the status snapshot of its combatant.
    std::vector<ActionOrderSpriteData> getActionOrderSpriteData() const;

    PHPDefine::BattleGimmickType getGimmickType() const { return gimmickType_; }
    const GimmickTypes& getLeftGimmickTypes() const { return leftGimmickTypes_; }
    float getUseSkillGauge() const { return useSkillGauge_; }
    // The neutral action when the record has no friend's.
    const FriendActionData& getFriendAction() const;
    // A copy of the friend action, or the neutral one for null.
    void setFriendAction(const FriendActionData* friendAction);
    BattleBase::ResultType getResultType() const { return resultType_; }
    int getEsotericGauge() const { return esotericGauge_; }

    // The record plays one of the friend's gimmicks.
    bool isGimmickFriend() const;
    bool isFriendDefense() const {
        return getFriendAction().getFriendActionType() == FriendActionData::kFriendActionTypeDefense;
    }

private:
    // Held in place: every record of a turn copies what is left of the turn's order.
    std::vector<ActionOrder, engine::PooledAllocator<ActionOrder>> actionOrder_;
    PHPDefine::BattleGimmickType gimmickType_ = PHPDefine::kBattleGimmickTypeNone;
    GimmickTypes leftGimmickTypes_;
    float useSkillGauge_ = 0.0f;
    // Held only when a friend acted: most records have none.
    OwnedRecord<FriendActionData> friendAction_;
    BattleBase::ResultType resultType_ = BattleBase::kResultTypeNone;
    int esotericGauge_ = 0;
};
