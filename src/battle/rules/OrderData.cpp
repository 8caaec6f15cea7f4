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
    actionOrder_.append(actionOrder);
    setFriendAction(friendAction);
}

std::vector<ActionOrderSpriteData> OrderData::getActionOrderSpriteData() const {
    return ActionOrderSpriteData::listOf(actionOrder_.view(), [this](BattleBase::CharaType charaType, int uniqueId) {
        return getCharacterStatus(charaType, uniqueId);
    });
}

void OrderData::setFriendAction(const FriendActionData* friendAction) {
    friendAction_ = friendAction ? *friendAction : FriendActionData();
}

bool OrderData::isGimmickFriend() const {
    return gimmickType_ == PHPDefine::kBattleGimmickTypeFriend1 || gimmickType_ == PHPDefine::kBattleGimmickTypeFriend2;
}
