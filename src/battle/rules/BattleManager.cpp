/*
 * Keeps the scene's working copy of a battle on top of the shared base state. The long init resets
 * through the plain one, then copies in combatants, order and settings; setData refreshes
 * combatants and order after a computed turn. Both also copy the base's order into a current
 * order, which shrinks as the turn plays while the base's stays whole. Choices, targets and
 * reservations sit beside the base state, and reserving leaves the gauge itself unchanged.
 */
#include "battle/rules/BattleManager.h"

#include <algorithm>

// The base reset also drops the friend and the quest limit. The current order and the input
// position are not touched here: the long init replaces the order, setters the position.
void BattleManager::init() {
    BattleManagerBase::init();
    actionData_.clear();
    isEnemyBattle_ = false;
    targetUniqueId_.clear();
    skillGaugeReserve_.clear();
    resultType_ = BattleBase::kResultTypeNone;
    isAuto_ = false;
    stageEffectElement_ = PHPDefine::kCharacterElementNone;
    situationType_ = BattleBase::kSituationTypeNone;
    keyCharacterBonusKind_ = PHPDefine::kKeyCharacterBonusKindNone;
    keyCharacterId_ = 0;
}

void BattleManager::init(const StatusMap& statuses, const std::vector<ActionOrder*>& actionOrder,
                         const BattleValue<float>& skillGauge, const CharacterStatus* friendStatus,
                         const std::map<BattleBase::CharaType, int>& characterViewMax, bool continueEnabled,
                         int esotericGauge, unsigned bgId, unsigned bgSkyId, const CharaViewTypes& charaViewTypes,
                         const EsotericStatusMap& esotericStatuses, int questLimit,
                         PHPDefine::CharacterElement stageEffectElement, BattleBase::SituationType situationType,
                         PHPDefine::KeyCharacterBonusKind keyCharacterBonusKind, int keyCharacterId) {
    // Has to come first, since it empties what the lines below fill. Statuses, order and friend
    // therefore have to be records held outside this manager.
    init();
    setCharacterStatus(statuses);
    setActionOrderData(actionOrder);
    setActionOrderCurrentData();
    editCharacterViewMax() = characterViewMax;
    continueEnabled_ = continueEnabled;
    if (friendStatus) setFriendCharacterStatus(friendStatus);
    editSkillGauge() = skillGauge;
    setEsotericGauge(esotericGauge);
    bgId_ = bgId;
    bgSkyId_ = bgSkyId;
    charaViewTypes_ = charaViewTypes;
    // Only stores copies: the esoteric state stays none and the gain per turn 0, where
    // setEsotericStatus would start the charge.
    for (const auto& [side, esoteric] : esotericStatuses) storeEsotericStatus(side, esoteric);
    setQuestLimit(questLimit);
    stageEffectElement_ = stageEffectElement;
    situationType_ = situationType;
    keyCharacterBonusKind_ = keyCharacterBonusKind;
    keyCharacterId_ = keyCharacterId;
}

// Gauges, choices, targets and reservations stay. Storing a party member sets its skill uses to 0,
// so counts to be kept have to be set after this call.
void BattleManager::setData(const StatusMap& statuses, const std::vector<ActionOrder*>& actionOrder) {
    setCharacterStatus(statuses);
    setActionOrderData(actionOrder);
    setActionOrderCurrentData();
}

void BattleManager::setCharaViewTypes(BattleBase::CharaType charaType,
                                      const std::map<int, PHPDefine::CharaViewType>& types) {
    charaViewTypes_[charaType] = types;
}

void BattleManager::setActionOrderCurrentData() { setActionOrderCurrentData(getActionOrderData()); }

void BattleManager::setActionOrderCurrentData(const std::vector<ActionOrder*>& actionOrder) {
    // The copy is complete before the old list goes, so the argument may be this manager's own
    // current order.
    OwnedList<ActionOrder> copies;
    copies.append(actionOrder);
    actionOrderCurrent_ = std::move(copies);
    // Places count through the whole order, other types included: enemy, party 7, enemy, party 3
    // gives (7, 1) and (3, 3). Dropping entries later does not shift them.
    partyOrderIndex_.clear();
    const std::vector<ActionOrder*> current = actionOrderCurrent_.view();
    for (size_t index = 0; index < current.size(); ++index) {
        if (current[index]->getCharaType() == BattleBase::kCharaTypeParty) {
            partyOrderIndex_.emplace_back(current[index]->getUniqueId(), static_cast<int>(index));
        }
    }
}

CharacterStatus* BattleManager::getCharacterStatusByCurrentFirstData() const {
    const ActionOrder* first = actionOrderCurrent_.front();
    return first ? getCharacterStatus(first->getCharaType(), first->getUniqueId()) : nullptr;
}

ActionData* BattleManager::getActionDataByCurrentFirstData() const {
    const ActionOrder* first = actionOrderCurrent_.front();
    return first ? getActionData(first->getCharaType(), first->getUniqueId()) : nullptr;
}

int BattleManager::getCharacterActionOrderIndex(BattleBase::CharaType charaType, int uniqueId,
                                                bool includeOwnCommander, bool includeOpposingCommander,
                                                const SpeedBonus& speedBonus) const {
    if (!isSetCharacterStatus(charaType, uniqueId)) return 0;
    const OwnedList<ActionOrder> trial = createActionOrder(includeOwnCommander, includeOpposingCommander, speedBonus);
    const std::vector<ActionOrder*> order = trial.view();
    for (size_t index = 0; index < order.size(); ++index) {
        if (order[index]->getCharaType() == charaType && order[index]->getUniqueId() == uniqueId) {
            return static_cast<int>(index);
        }
    }
    // Reached, for example, for a commander whose flag is off. 0 is also the first place, so the
    // result alone does not prove presence.
    return 0;
}

void BattleManager::setActionData(BattleBase::CharaType charaType, int uniqueId, BattleBase::ActionType actionType,
                                  int targetUniqueId) {
    actionData_.set(charaType, uniqueId, ActionData(actionType, targetUniqueId));
}

void BattleManager::setActionData(BattleBase::CharaType charaType, const ActionDataMap& actions) {
    // Merges into the choices already made: a null entry or a member missing from the map keeps
    // its earlier choice.
    for (const auto& [uniqueId, action] : actions) {
        if (action) setActionData(charaType, uniqueId, action->getActionType(), action->getTargetUniqueId());
    }
}

BattleBase::ActionType BattleManager::getActionType(BattleBase::CharaType charaType, int uniqueId) const {
    const ActionData* action = getActionData(charaType, uniqueId);
    return action ? action->getActionType() : BattleBase::kActionTypeNone;
}

void BattleManager::deleteActionData(BattleBase::CharaType charaType, int uniqueId) {
    actionData_.erase(charaType, uniqueId);
}

void BattleManager::clearSkillTargetUniqueId(int targetUniqueId) {
    // Several members may aim at the same combatant, so the search goes by target and removes
    // every match.
    std::erase_if(targetUniqueId_, [targetUniqueId](const auto& entry) { return entry.second == targetUniqueId; });
}

float BattleManager::getSkillGaugeExcludeReserveData() const {
    float left = getSkillGauge().current;
    // A gauge of 100 with 60 and 30 reserved goes 100, 40, 10: a further cost of 10 is accepted,
    // 20 refused. The floor matters once the gauge has fallen below what was reserved.
    for (float reserved : skillGaugeReserve_) left = std::max(left - reserved, 0.0f);
    return left;
}

void BattleManager::addReserveSkillGauge(float cost) {
    if (isEnoughSkillGauge(cost)) skillGaugeReserve_.push_back(cost);
}

void BattleManager::eraseReserveSkillGauge(float cost) {
    // Compared exactly, so pass the very value that was reserved. Of two reservations of 30 one
    // call frees one; an unknown cost changes nothing.
    auto it = std::find(skillGaugeReserve_.begin(), skillGaugeReserve_.end(), cost);
    if (it != skillGaugeReserve_.end()) skillGaugeReserve_.erase(it);
}

void BattleManager::setOrderData(const std::vector<OrderData*>& records) {
    OwnedList<OrderData> copies;
    copies.append(records);
    editOrderData() = std::move(copies);
}

// A full gauge is not enough: setEsotericStatus leaves the state at charge and init at none, so
// ready has to be set separately.
bool BattleManager::isEsotericButtonEnabled() const {
    return !getCharacterStatus(BattleBase::kCharaTypeOwnCommander).empty() &&
           getEsotericGauge() >= BattleBase::kEsotericGaugeMax &&
           getEsotericState() == BattleBase::kEsotericStateReady;
}

BattleManager::GimmickIconData BattleManager::toGimmickIconData(const GimmickTypes& gimmickTypes) const {
    const CharacterStatus* friendStatus = getFriendCharacterStatus();
    const int friendId = friendStatus ? static_cast<int>(friendStatus->getCharacterId()) : 0;
    GimmickIconData icons;
    for (PHPDefine::BattleGimmickType type : gimmickTypes) icons.emplace_back(type, friendId);
    return icons;
}

int BattleManager::getTotalDropChestCount() const {
    int total = 0;
    for (const auto& [chest, count] : getChestDropCount()) total += count;
    return total;
}
