#include "battle/rules/ActionResultData.h"

void ActionResultData::mergeHitData(const HitData& hit) {
    if (HitData* first = hits_.front()) {
        first->merge(hit);
    } else {
        hits_.push(hit);
    }
}

void ActionResultData::deleteData() {
    hits_.clear();
    ailments_.deleteAll();
}

void ActionResultData::setHealData(int healValue, const BattleValue<int>& healHp, bool isRevival) {
    healValue_ = healValue;
    healHp_ = healHp;
    isRevival_ = isRevival;
}

void ActionResultData::setExistData(bool isExist, int revivalTurn) {
    isExist_ = isExist;
    revivalTurn_ = revivalTurn;
}

void ActionResultData::setDropData(BattleBase::ChestType chest, int gold) {
    dropChest_ = chest;
    dropGold_ = gold;
}

void ActionResultData::setSubEffect(PHPDefine::SubEffectType type) {
    if (type == PHPDefine::kSubEffectTypeNone) return;
    if (subEffect_ == PHPDefine::kSubEffectTypeNone || type < subEffect_) subEffect_ = type;
}

void ActionResultData::setDamageEffectData(PHPDefine::CharacterElement element, PHPDefine::EquipmentKindContent kind) {
    damageEffectElement_ = element;
    damageEffectKind_ = kind;
}

void ActionResultData::setElementAilmentData(const ElementAilment* ailment) {
    if (ailment) ailments_.setElementAilment(*ailment);
}

void ActionResultData::setOthersAilmentData(const AilmentManager::OthersMap& ailments) {
    if (!ailments.empty()) ailments_.setOthersAilment(ailments);
}

void ActionResultData::setStatusAilmentData(const AilmentManager::StatusList& ailments) {
    ailments_.setStatusAilment(ailments);
}

void ActionResultData::setSpecialAilmentData(const AilmentManager::SpecialMap& ailments) {
    if (!ailments.empty()) ailments_.setSpecialAilment(ailments);
}
