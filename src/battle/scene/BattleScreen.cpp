/*
 * Tells whether a combatant stands in the skill pose, and answers no for a null status.
 */
#include "battle/scene/BattleScreen.h"

#include "battle/rules/CharacterStatus.h"

bool BattleScreen::isSkillPose(const CharacterStatus* status) {
    if (!status) return false;
    const int state = status->getSkillState();
    return state != CharacterStatus::kSkillStateIdle && state != CharacterStatus::kSkillStateInvoke;
}
