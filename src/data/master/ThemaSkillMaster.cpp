/*
 * Finds the skill's row by id and leaves the theme count test to that row.
 */
#include "data/master/ThemaSkillMaster.h"

bool ThemaSkillMaster::isSkillEquipment(int skillId, const std::map<int, int>& partyThemaCount) const {
    auto it = getValue().find(skillId);
    return it != getValue().end() && it->second->isSkillEquipment(partyThemaCount);
}
