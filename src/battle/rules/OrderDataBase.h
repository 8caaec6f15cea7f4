#pragma once

#include <utility>

#include "battle/rules/ActionResultData.h"
#include "battle/rules/BattleBase.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/CombatantRecords.h"
#include "battle/rules/OwnedRecord.h"
#include "battle/rules/StatusSnapshot.h"

// One played-back action, base part: a snapshot of every combatant after it, what it did to each
// combatant it touched and to its actor, who acted how, and the overkill count it reports (0 when
// it did not change it). It owns deep copies of everything it holds, except that the records of
// one turn share the status snapshots of combatants left unchanged between them (the statuses
// of a record are read-only); a copy of a record is deep throughout.
class OrderDataBase {
public:
    using StatusMap = CombatantRecords<CharacterStatus>::View;
    using ResultMap = CombatantRecords<ActionResultData>::View;

    OrderDataBase() = default;
    // Copies every status, every non-null result and the actor's result (none for null).
    OrderDataBase(const StatusMap& statuses, const ResultMap& results, int targetUniqueId,
                  BattleBase::AttackType attackType, BattleBase::CharaType actionCharaType, int actionUniqueId,
                  BattleBase::ActionType actionType, const ActionResultData* actionCharaResult, int actionParam);
    virtual ~OrderDataBase() = default;
    OrderDataBase(const OrderDataBase&) = default;
    OrderDataBase& operator=(const OrderDataBase&) = default;
    OrderDataBase(OrderDataBase&&) noexcept = default;
    OrderDataBase& operator=(OrderDataBase&&) noexcept = default;

    StatusMap getCharacterStatus() const { return statuses_.view(); }
    const StatusSnapshot& getStatusSnapshot() const { return statuses_; }
    CharacterStatus* getCharacterStatus(BattleBase::CharaType charaType, int uniqueId) const {
        return statuses_.find(charaType, uniqueId);
    }
    ResultMap getActionResultData() const { return results_.view(); }
    ActionResultData* getActionResultData(BattleBase::CharaType charaType, int uniqueId) const {
        return results_.find(charaType, uniqueId);
    }
    // Null when the action did nothing to its actor.
    ActionResultData* getActionResultDataActionChara() const { return actionCharaResult_.get(); }

    // Each replaces the copies held with copies of the given records.
    void setCharacterStatus(const StatusMap& statuses) { statuses_ = StatusSnapshot(statuses); }
    // Takes a snapshot as it is, sharing its statuses with whoever else holds them.
    void shareCharacterStatus(StatusSnapshot statuses) { statuses_ = std::move(statuses); }
    void setActionResultData(const ResultMap& results) { results_.assign(results); }
    // Takes the results themselves, for a record built from results made for it alone.
    void takeActionResultData(CombatantRecords<ActionResultData>&& results) { results_ = std::move(results); }
    void setActionResultDataActionChara(const ActionResultData* result) { actionCharaResult_.reset(result); }
    // Takes the actor's result itself, for a record built from a result made for it alone.
    void takeActionResultDataActionChara(ActionResultData&& result) { actionCharaResult_.take(std::move(result)); }
    void deleteCharacterStatus() { statuses_ = StatusSnapshot(); }
    void deleteActionResultData() { results_.clear(); }
    void deleteActionResultDataActionChara() { actionCharaResult_.reset(nullptr); }

    int getTargetUniqueId() const { return targetUniqueId_; }
    BattleBase::AttackType getAttackType() const { return attackType_; }
    BattleBase::CharaType getActionCharaType() const { return actionCharaType_; }
    int getActionUniqueId() const { return actionUniqueId_; }
    BattleBase::ActionType getActionType() const { return actionType_; }
    int getActionParam() const { return actionParam_; }

private:
    StatusSnapshot statuses_;
    CombatantRecords<ActionResultData> results_;
    int targetUniqueId_ = 0;
    BattleBase::AttackType attackType_ = BattleBase::kAttackType0;
    BattleBase::CharaType actionCharaType_ = BattleBase::kCharaTypeNone;
    int actionUniqueId_ = 0;
    BattleBase::ActionType actionType_ = BattleBase::kActionTypeNone;
    OwnedRecord<ActionResultData> actionCharaResult_;
    int actionParam_ = 0;
};
