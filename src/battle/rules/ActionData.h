#pragma once

#include "battle/rules/BattleBase.h"

// The action chosen for a combatant at input, and its target (0 for none).
class ActionData {
public:
    ActionData() = default;
    ActionData(BattleBase::ActionType actionType, int targetUniqueId)
        : actionType_(actionType), targetUniqueId_(targetUniqueId) {}
    virtual ~ActionData() = default;
    ActionData(const ActionData&) = default;
    ActionData& operator=(const ActionData&) = default;

    BattleBase::ActionType getActionType() const { return actionType_; }
    // An element ailment on a charging combatant takes its action of the turn away.
    void setActionType(BattleBase::ActionType actionType) { actionType_ = actionType; }
    int getTargetUniqueId() const { return targetUniqueId_; }

private:
    BattleBase::ActionType actionType_ = BattleBase::kActionTypeNone;
    int targetUniqueId_ = 0;
};
