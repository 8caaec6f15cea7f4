/*
 * Fills in the record of what one action did to one combatant. Hits are copied into a list, either
 * appended or folded into its first entry, while ailments go to the ailment manager held inside,
 * which keeps its own records. The other setters overwrite what was there, except the sub effect,
 * which is ranked by its number.
 */
#include "battle/rules/ActionResultData.h"

void ActionResultData::addHitData(const std::vector<HitData*>& hits) {
    for (const HitData* hit : hits) {
        if (hit) hits_.push_back(*hit);
    }
}

void ActionResultData::mergeHitData(const HitData& hit) {
    if (hits_.empty()) {
        hits_.push_back(hit);
    } else {
        hits_.front().merge(hit);
    }
}

// The pointers lead into the list itself, so a change made through them changes this result, even
// when it is const.
std::vector<HitData*> ActionResultData::getHitData() const {
    std::vector<HitData*> out;
    out.reserve(hits_.size());
    for (const HitData& hit : hits_) out.push_back(const_cast<HitData*>(&hit));
    return out;
}

// Not a full reset: the heal, existence, drop and effect fields keep their values.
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
    // None must be turned away first, since 0 would win the comparison below. Otherwise the lower
    // number stays: 3, then 2, then 5 leaves 2.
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

// An empty map leaves the held ailments alone; any other replaces them all.
void ActionResultData::setOthersAilmentData(const AilmentManager::OthersMap& ailments) {
    if (!ailments.empty()) ailments_.setOthersAilment(ailments);
}

// Unlike the others and special setters, an empty list here clears the ups and downs already held.
void ActionResultData::setStatusAilmentData(const AilmentManager::StatusList& ailments) {
    ailments_.setStatusAilment(ailments);
}

void ActionResultData::setSpecialAilmentData(const AilmentManager::SpecialMap& ailments) {
    if (!ailments.empty()) ailments_.setSpecialAilment(ailments);
}
