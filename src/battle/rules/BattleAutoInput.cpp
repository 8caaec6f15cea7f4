/*
 * Picks an action for each party member still without one, walking the input order once. The order
 * of the tests is the priority: unable to act, charging, under water, skill, plain attack. The
 * overload taking the manager only gathers the inputs and hands them to the other, which works on
 * its own copies of the chosen ids and the gauge.
 */
#include "battle/rules/BattleAutoInput.h"

#include "battle/rules/BattleManager.h"

std::vector<BattleAutoInput::Choice> BattleAutoInput::choose(const std::vector<std::pair<int, int>>& inputOrder,
                                                             const BattleManagerBase::StatusTypeMap& party,
                                                             const std::set<int>& chosen,
                                                             const std::map<int, int>& targets, bool autoSkill,
                                                             float skillGaugeLeft) {
    std::vector<Choice> choices;
    // Grows as choices are made, so an id listed twice in the input order gets one choice.
    std::set<int> done = chosen;
    for (const auto& [uniqueId, orderIndex] : inputOrder) {
        if (done.count(uniqueId)) continue;
        auto member = party.find(uniqueId);
        if (member == party.end() || !member->second) continue;
        const CharacterStatus* status = member->second;
        auto kept = targets.find(uniqueId);
        // 0 stands for no kept target.
        const int target = kept == targets.end() ? 0 : kept->second;
        Choice choice;
        choice.uniqueId = uniqueId;
        const int state = status->getSkillState();
        if (!status->getIsExist() || status->isDisabledActionAilment()) {
            // The target stays 0 on this branch, whether the member gets up or does nothing.
            choice.revival = status->isEnabledRevival();
            choice.actionType = choice.revival ? BattleBase::kActionTypeRevival : BattleBase::kActionTypeDisabled;
        } else if (state == CharacterStatus::kSkillStateChargeBegin || state == CharacterStatus::kSkillStateCharging) {
            choice.actionType = BattleBase::kActionTypeSkill;
            choice.targetUniqueId = target;
        } else if (status->getUnderWaterAttack()) {
            choice.actionType = BattleBase::kActionTypeAttack;
            choice.targetUniqueId = target;
        } else if (autoSkill && status->isEnabledSkill(skillGaugeLeft)) {
            choice.actionType = BattleBase::kActionTypeSkill;
            choice.reserveSkillGauge = status->getNeedSkillGauge();
            // Earlier members have first call on the gauge: with 100 left and a cost of 60, the
            // next one is checked against 40.
            skillGaugeLeft -= choice.reserveSkillGauge;
        } else {
            choice.actionType = BattleBase::kActionTypeAttack;
        }
        done.insert(uniqueId);
        choices.push_back(choice);
    }
    return choices;
}

std::vector<BattleAutoInput::Choice> BattleAutoInput::choose(const BattleManager& manager, bool autoSkill) {
    std::set<int> chosen;
    const auto actions = manager.getActionData();
    if (auto party = actions.find(BattleBase::kCharaTypeParty); party != actions.end()) {
        for (const auto& [uniqueId, action] : party->second) {
            // A null action counts as no choice yet, so that member still gets one.
            if (action) chosen.insert(uniqueId);
        }
    }
    return choose(manager.getPartyOrderIndex(), manager.getCharacterStatus(BattleBase::kCharaTypeParty), chosen,
                  manager.getTargetUniqueId(), autoSkill, manager.getSkillGaugeExcludeReserveData());
}
