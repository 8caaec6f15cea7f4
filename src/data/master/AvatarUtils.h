#pragma once

#include <vector>

#include "data/master/SkillUtils.h"
#include "data/user/UserAvatarValueEx.h"

// The skills of the avatar parts the main character wears, added up for the battle: stat
// correction factors, an extra esoteric gauge and a cost reduction.
class AvatarUtils {
public:
    // Copies of the worn "user_avatar" rows, weapon, head, body, accessory; an empty slot and an
    // id the table lacks are left out, and nothing is worn before the equipment row loads.
    static std::vector<UserAvatarValueEx> getEquipmentAvatartData();
    // The skill comes from each part's "base_avatar_id". Kind 1 multiplies targets 1 and 2 by
    // its two numbers plus one (a missing second number reads 0), kind 2 adds to the esoteric
    // gauge, kind 3 to the cost reduction.
    static void getAvatarSkillValueFromEquipped(SkillUtils::SkillCorrectMap& corrections, int& esoteric, int& costDown);
    static SkillUtils::SkillCorrectMap getHpValueDataFromEquipped();
    static int getAddEsotericValueFromEquipped();
    static int getCostDownValueFromEquipped();
};
