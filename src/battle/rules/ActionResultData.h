#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "battle/rules/AilmentManager.h"
#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleValue.h"
#include "battle/rules/HitData.h"
#include "core/PHPDefine.h"
#include "engine/NodePool.h"

// What one action did to one combatant: its hits, a heal or revival, the ailments it left, life
// and death, drops, and the effects to show. It owns its hits and ailments; copies are deep.
class ActionResultData {
public:
    ActionResultData() = default;
    virtual ~ActionResultData() = default;
    ActionResultData(const ActionResultData&) = default;
    ActionResultData& operator=(const ActionResultData&) = default;

    // hits
    void addHitData(const HitData& hit) { hits_.push_back(hit); }
    void addHitData(HitData&& hit) { hits_.push_back(std::move(hit)); }
    // Room for `more` hits after those held, so that adding them moves nothing.
    void reserveHitData(size_t more) {
        if (hits_.capacity() < hits_.size() + more) hits_.reserve(std::max(hits_.size() + more, 2 * hits_.capacity()));
    }
    // Appends a copy of each hit, skipping null ones.
    void addHitData(const std::vector<HitData*>& hits);
    // Folds the hit into the first one held (or keeps it as the first).
    void mergeHitData(const HitData& hit);
    // The hits in order, lent: they stay owned here, and adding a hit may move them.
    std::vector<HitData*> getHitData() const;
    bool isDamage() const { return !hits_.empty(); }
    void deleteHitData() { hits_.clear(); }
    // Drops the hits and every ailment.
    void deleteData();

    // heal, life and drops
    void setHealData(int healValue, const BattleValue<int>& healHp, bool isRevival);
    bool isSupport() const { return healValue_ > 0 || isRevival_; }
    int getHealValue() const { return healValue_; }
    const BattleValue<int>& getHealHp() const { return healHp_; }
    bool getIsRevival() const { return isRevival_; }
    void setExistData(bool isExist, int revivalTurn);
    bool getIsExist() const { return isExist_; }
    int getRevivalTurn() const { return revivalTurn_; }
    void setDropData(BattleBase::ChestType chest, int gold);
    BattleBase::ChestType getDropChest() const { return dropChest_; }
    int getDropGold() const { return dropGold_; }

    // what to show
    // Keeps the smaller of two sub effects; 0 never replaces one.
    void setSubEffect(PHPDefine::SubEffectType type);
    PHPDefine::SubEffectType getSubEffect() const { return subEffect_; }
    void setDamageEffectData(PHPDefine::CharacterElement element, PHPDefine::EquipmentKindContent kind);
    PHPDefine::CharacterElement getDamageEffectElement() const { return damageEffectElement_; }
    PHPDefine::EquipmentKindContent getDamageEffectKind() const { return damageEffectKind_; }

    // ailments left on the combatant
    void setElementAilmentData(const ElementAilment* ailment);
    void setOthersAilmentData(const AilmentManager::OthersMap& ailments);
    void setStatusAilmentData(const AilmentManager::StatusList& ailments);
    void setSpecialAilmentData(const AilmentManager::SpecialMap& ailments);
    ElementAilment getElementAilment() const { return *ailments_.getElement(); }
    std::map<BattleBase::OthersAilmentType, OthersAilment> getOthersAilment() const { return ailments_.copyOthers(); }
    std::vector<StatusAilment> getStatusAilment() const { return ailments_.copyStatus(); }
    std::map<BattleBase::SpecialAilmentType, SpecialAilment> getSpecialAilment() const {
        return ailments_.copySpecial();
    }
    virtual AilmentManager* getAilmentManager() { return &ailments_; }
    virtual const AilmentManager* getAilmentManager() const { return &ailments_; }

private:
    // Held in place: an action's hits are made in a row and only read after.
    // One list per combatant hit, made and dropped by the dozen every turn: from the node pool.
    std::vector<HitData, engine::PooledAllocator<HitData>> hits_;
    int healValue_ = 0;
    BattleValue<int> healHp_;
    bool isRevival_ = false;
    AilmentManager ailments_;
    bool isExist_ = true;
    int revivalTurn_ = 0;
    BattleBase::ChestType dropChest_ = BattleBase::kChestTypeNone;
    int dropGold_ = 0;
    PHPDefine::SubEffectType subEffect_ = PHPDefine::kSubEffectTypeNone;
    PHPDefine::CharacterElement damageEffectElement_ = PHPDefine::kCharacterElementNone;
    PHPDefine::EquipmentKindContent damageEffectKind_ = static_cast<PHPDefine::EquipmentKindContent>(0);
};
