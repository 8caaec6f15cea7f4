/*
 * Holds and changes the state the battle managers share, and derives a turn's order from it.
 * Statuses enter through the single-status overload, which files each one under its own chara type
 * and restarts a party member's skill uses. Lists and maps given in are copied before the old ones
 * are dropped. createActionOrder and the counting methods only read the status table, while the
 * gauge methods clamp as they write. Statuses have to be in place before setEsotericStatus, which
 * writes into the stored commander.
 */
#include "battle/rules/BattleManagerBase.h"

#include <algorithm>
#include <cstdint>

#include "battle/rules/BattleArithmetic.h"

void BattleManagerBase::init() {
    statuses_.clear();
    actionOrder_.clear();
    orderData_.clear();
    totalDownCount_.clear();
    skillGauge_ = BattleValue<float>(0.0f, 0.0f);
    esotericGauge_ = 0;
    turnGainEsotericGauge_ = 0;
    esotericState_ = BattleBase::kEsotericStateNone;
    killWithSkill_ = 0;
    turnCount_ = 0;
    turnStartResultType_ = BattleBase::kResultTypeNone;
    overKillCount_ = 0;
    charaKindKillCount_.clear();
    gimmickTypes_.clear();
    gimmickPattern_ = static_cast<BattleBase::GimmickPattern>(0);
    isEsotericInvoke_.clear();
    characterViewMax_.clear();
    chestDropCount_.clear();
    totalDropGold_ = 0;
    conversationScriptId_ = 0;
    skillUseCnt_.clear();
    esotericUseCnt_ = 0;
    friendStatus_.reset(nullptr);
    esotericStatus_.clear();
    turnStartData_.clear();
    // -1 stands for no limit, which keeps it apart from 0 turns left.
    limitTurn_ = -1;
    limitTurnMax_ = 0;
    questLimitType_ = BattleBase::kQuestLimitTypeNone;
    speedChallengeTurnMax_ = 0;
    battleTurn_ = 0;
    isTimeLimit_ = false;
    isChallengeFailed_ = false;
}

void BattleManagerBase::setCharacterStatus(const StatusMap& statuses) {
    // Copied before anything is dropped: the map given may be this manager's own.
    const CombatantRecords<CharacterStatus> copies(statuses);
    deleteCharacterStatus();
    // The status's own chara type decides where it is stored, not the map's key. Skill use counts
    // of party members that are gone stay in skillUseCnt_.
    for (const auto& [charaType, byId] : copies.view()) {
        for (const auto& [uniqueId, status] : byId) setCharacterStatus(uniqueId, status);
    }
}

void BattleManagerBase::setCharacterStatus(BattleBase::CharaType charaType, const StatusTypeMap& statuses) {
    OwnedMap<int, CharacterStatus> copies;
    copies.assign(statuses);
    // Only this type's table is emptied, so the map should hold statuses of this type: any other
    // would land in its own type's table.
    deleteCharacterStatus(charaType);
    for (const auto& [uniqueId, status] : copies.view()) setCharacterStatus(uniqueId, status);
}

void BattleManagerBase::setCharacterStatus(int uniqueId, const CharacterStatus* status) {
    if (!status) return;
    if (status->getCharaType() == BattleBase::kCharaTypeParty) skillUseCnt_[uniqueId] = 0;
    statuses_.set(status->getCharaType(), uniqueId, *status);
}

void BattleManagerBase::deleteCharacterStatus() { statuses_.clear(); }

void BattleManagerBase::deleteCharacterStatus(BattleBase::CharaType charaType) { statuses_.clear(charaType); }

void BattleManagerBase::addSkillUseCnt(int uniqueId) {
    int& uses = skillUseCnt_[uniqueId];
    uses = BattleArithmetic::add(uses, 1);
}

bool BattleManagerBase::isCharacterExist(BattleBase::CharaType charaType, int uniqueId) const {
    const CharacterStatus* status = getCharacterStatus(charaType, uniqueId);
    return status && status->getIsExist();
}

// Table sizes count the fallen too: three party members, one of them down, and two enemies give 5.
int BattleManagerBase::getCharacterNumByCharaBaseType(BattleBase::CharaBaseType baseType) const {
    auto count = [this](BattleBase::CharaType charaType) {
        return static_cast<int>(statuses_.table(charaType).size());
    };
    switch (baseType) {
        case BattleBase::kCharaBaseTypeCommander:
            return count(BattleBase::kCharaTypeOwnCommander) + count(BattleBase::kCharaTypeOpposingCommander);
        case BattleBase::kCharaBaseTypeCharacter:
            return count(BattleBase::kCharaTypeParty) + count(BattleBase::kCharaTypeEnemy);
        default: return 0;
    }
}

int BattleManagerBase::getDownCharacterNumByCharaType(BattleBase::CharaType charaType) const {
    int down = 0;
    // The fallen stay in the table until they are deleted, which is what makes them countable
    // here.
    for (const auto& [uniqueId, status] : statuses_.view(charaType)) {
        if (!status->getIsExist()) ++down;
    }
    return down;
}

void BattleManagerBase::setActionOrderData(const std::vector<ActionOrder*>& actionOrder) {
    OwnedList<ActionOrder> copies;
    copies.append(actionOrder);
    actionOrder_ = std::move(copies);
}

// For example, a party member of speed 100 with a bonus of 30, a standing enemy of 120 and a
// fallen enemy of 200 come out as 130, 120, 200.
OwnedList<ActionOrder> BattleManagerBase::createActionOrder(bool includeOwnCommander, bool includeOpposingCommander,
                                                            const SpeedBonus& speedBonus) const {
    OwnedList<ActionOrder> standing;
    OwnedList<ActionOrder> fallen;
    statuses_.forEach([&](BattleBase::CharaType charaType, int uniqueId, const CharacterStatus& status) {
        if (charaType == BattleBase::kCharaTypeOwnCommander && !includeOwnCommander) return;
        if (charaType == BattleBase::kCharaTypeOpposingCommander && !includeOpposingCommander) return;
        const bool isPlayerSide = BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer;
        const bool character = charaType == BattleBase::kCharaTypeParty || charaType == BattleBase::kCharaTypeEnemy;
        const float speed = static_cast<float>(status.getSpeedValue());
        // Only party members and enemies can count as fallen; a commander or friend goes to the
        // standing list whatever getIsExist says.
        if (character && !status.getIsExist()) {
            // The fallen keep their place at the end, without bonus: they can only get up.
            fallen.push(ActionOrder(uniqueId, charaType, speed, isPlayerSide));
            return;
        }
        // A chara type or unique id missing from the bonus map simply means no bonus.
        float bonus = 0.0f;
        auto type = speedBonus.find(charaType);
        if (type != speedBonus.end()) {
            auto entry = type->second.find(uniqueId);
            if (entry != type->second.end()) bonus = entry->second;
        }
        standing.push(ActionOrder(uniqueId, charaType, speed + bonus, isPlayerSide));
    });
    // Sorted apart and joined afterwards: one common sort would put a fast fallen combatant ahead
    // of slower standing ones.
    standing.sort(&ActionOrder::sortSpeedAsc);
    fallen.sort(&ActionOrder::sortSpeedAsc);
    standing.append(fallen.view());
    return standing;
}

std::vector<ActionOrderSpriteData> BattleManagerBase::createActionOrderSpriteData(
    const std::vector<ActionOrder*>& order) const {
    return ActionOrderSpriteData::listOf(order, [this](BattleBase::CharaType charaType, int uniqueId) {
        // Gives null for an entry whose combatant is no longer held.
        return getCharacterStatus(charaType, uniqueId);
    });
}

void BattleManagerBase::addSkillGauge(BattleBase::SideType side, float value) {
    if (side != BattleBase::kSideTypePlayer) return;
    // What exceeds the maximum is lost: 90 plus 20 with a maximum of 100 gives 100. After init the
    // maximum is 0, so a gain adds nothing until the gauge has been set.
    skillGauge_.current = std::min(skillGauge_.current + value, skillGauge_.max);
}

void BattleManagerBase::subSkillGauge(BattleBase::SideType side, float value) {
    if (side != BattleBase::kSideTypePlayer) return;
    // A cost above what is left empties the gauge: 15 less 20 gives 0.
    skillGauge_.current = std::max(skillGauge_.current - value, 0.0f);
}

void BattleManagerBase::addEsotericGauge(int value) {
    esotericGauge_ = std::min(BattleArithmetic::add(esotericGauge_, value), BattleBase::kEsotericGaugeMax);
}

void BattleManagerBase::subEsotericGauge(int value) {
    // Widened to 64 bits because subtracting a very low negative value would overflow int. A
    // negative value raises the gauge, up to the maximum.
    esotericGauge_ = std::clamp(BattleArithmetic::clampToInt(static_cast<int64_t>(esotericGauge_) - value), 0,
                                BattleBase::kEsotericGaugeMax);
}

void BattleManagerBase::setEsotericStatus(const EsotericStatus* own, const EsotericStatus* opponent) {
    // Both sides go at once, so a null opponent leaves the enemy side without an esoteric. Without
    // an own one, the gain per turn and the state keep their earlier values.
    esotericStatus_.clear();
    if (own) {
        esotericStatus_.set(BattleBase::kSideTypePlayer, *own);
        turnGainEsotericGauge_ = own->getAddGauge();
        esotericState_ = BattleBase::kEsotericStateCharge;
        // A battle without a commander (a side story) has no one to carry the esoteric's power.
        if (CharacterStatus* commander =
                getCharacterStatus(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId)) {
            // Written into the stored status, so replacing the commander later replaces this
            // attack as well.
            commander->setBaseAttack(own->getAttack());
            commander->setAttackValue(own->getAttack());
        }
    }
    if (opponent) esotericStatus_.set(BattleBase::kSideTypeEnemy, *opponent);
}

void BattleManagerBase::storeEsotericStatus(BattleBase::SideType side, const EsotericStatus* status) {
    if (status) {
        esotericStatus_.set(side, *status);
    } else {
        // Null removes this side's esoteric and leaves the other side's alone.
        esotericStatus_.erase(side);
    }
}

void BattleManagerBase::setQuestLimit(int turns) {
    // An earlier limit stays in force, so passing 0 does not lift it.
    if (turns <= 0) return;
    limitTurn_ = turns;
    limitTurnMax_ = turns;
    questLimitType_ = BattleBase::kQuestLimitTypeTurn;
}

int BattleManagerBase::getQuestLimitValue() const {
    // The type decides, not the number: after init limitTurn_ is -1, yet the caller gets 0.
    return questLimitType_ == BattleBase::kQuestLimitTypeTurn ? limitTurn_ : 0;
}

void BattleManagerBase::setSpeedChallenge(int turns) {
    if (turns > 0) speedChallengeTurnMax_ = turns;
}
