#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleManagerBase.h"

class BattleManager;

// The auto-battle choices of the party, as the input phase makes them with auto on and as the
// battle simulator plays: those who cannot act get up when they may or do nothing, a charging
// skill goes on, a member under water attacks its target, and everyone else uses the skill when
// the setting allows and the gauge left covers it, else attacks (the rules choose the target).
// The esoteric is never chosen. Pure: it reads what it is given and changes nothing.
class BattleAutoInput {
public:
    // One member's choice. A revival is the scene's own road (it shows the countdown), so it is
    // told apart; a skill chosen afresh reserves its cost from the gauge left.
    struct Choice {
        int uniqueId = 0;
        BattleBase::ActionType actionType = BattleBase::kActionTypeNone;
        int targetUniqueId = 0;
        bool revival = false;
        float reserveSkillGauge = 0.0f;
        bool operator==(const Choice& other) const = default;
    };

    // The choices for every member of the input order ({unique id, order index}) that has none
    // yet, in that order. targets: each member's kept target; skillGaugeLeft: the gauge less the
    // reservations already made.
    static std::vector<Choice> choose(const std::vector<std::pair<int, int>>& inputOrder,
                                      const BattleManagerBase::StatusTypeMap& party, const std::set<int>& chosen,
                                      const std::map<int, int>& targets, bool autoSkill, float skillGaugeLeft);
    // The same from the scene's battle state: its party order, party, choices, targets and the
    // gauge less its reservations.
    static std::vector<Choice> choose(const BattleManager& manager, bool autoSkill);
};
