/*
 * Fills a playback record: the base part goes to OrderDataBase, while the turn order and friend
 * action are copied in through the same setters that callers can use later. Readers get pointers
 * into the record's own entries, and the icon list joins those entries with the base's status
 * snapshot.
 */
#include "battle/rules/OrderData.h"

OrderData::OrderData(const StatusMap& statuses, const std::vector<ActionOrder*>& actionOrder,
                     PHPDefine::BattleGimmickType gimmickType, const GimmickTypes& leftGimmickTypes,
                     const ResultMap& results, int targetUniqueId, BattleBase::AttackType attackType,
                     BattleBase::CharaType /*targetCharaType*/, BattleBase::CharaType actionCharaType,
                     int actionUniqueId, BattleBase::ActionType actionType, const ActionResultData* actionCharaResult,
                     float useSkillGauge, const FriendActionData* friendAction, BattleBase::ResultType resultType,
                     int actionParam, int esotericGauge)
    : OrderDataBase(statuses, results, targetUniqueId, attackType, actionCharaType, actionUniqueId, actionType,
                    actionCharaResult, actionParam),
      gimmickType_(gimmickType),
      leftGimmickTypes_(leftGimmickTypes),
      useSkillGauge_(useSkillGauge),
      resultType_(resultType),
      esotericGauge_(esotericGauge) {
    setActionOrder(actionOrder);
    setFriendAction(friendAction);
}

std::vector<ActionOrder*> OrderData::getActionOrder() const {
    std::vector<ActionOrder*> out;
    out.reserve(actionOrder_.size());
    // The cast drops the const this method puts on the entries, so a write through the pointer
    // changes this record.
    for (const ActionOrder& entry : actionOrder_) out.push_back(const_cast<ActionOrder*>(&entry));
    return out;
}

void OrderData::setActionOrder(const std::vector<ActionOrder*>& actionOrder) {
    // The given pointers must not point into this record's own list: reserve may move the entries
    // before they are read.
    actionOrder_.reserve(actionOrder_.size() + actionOrder.size());
    for (const ActionOrder* entry : actionOrder) {
        if (entry) actionOrder_.push_back(*entry);
    }
}

std::vector<ActionOrderSpriteData> OrderData::getActionOrderSpriteData() const {
    return ActionOrderSpriteData::listOf(getActionOrder(), [this](BattleBase::CharaType charaType, int uniqueId) {
        return getCharacterStatus(charaType, uniqueId);
    });
}

void OrderData::setActionOrder(const OwnedList<ActionOrder>& order, size_t first) {
    // Also guards the unsigned subtraction below: with first 5 and size 3 it would wrap to a huge
    // count. With first 2 and size 5, entries 2, 3 and 4 are copied.
    if (first >= order.size()) return;
    actionOrder_.reserve(actionOrder_.size() + order.size() - first);
    for (size_t index = first; index < order.size(); ++index) actionOrder_.push_back(*order.at(index));
}

const FriendActionData& OrderData::getFriendAction() const {
    // One default-constructed action shared by all records; its type is kFriendActionTypeNone, so
    // isFriendDefense answers false for it.
    static const FriendActionData neutral;
    return friendAction_ ? *friendAction_.get() : neutral;
}

void OrderData::setFriendAction(const FriendActionData* friendAction) { friendAction_.reset(friendAction); }

bool OrderData::isGimmickFriend() const {
    return gimmickType_ == PHPDefine::kBattleGimmickTypeFriend1 || gimmickType_ == PHPDefine::kBattleGimmickTypeFriend2;
}
