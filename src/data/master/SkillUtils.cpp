/*
 * Builds a correction map with one factor for each of the three target kinds, in argument order.
 */
#include "data/master/SkillUtils.h"

SkillUtils::SkillCorrectMap SkillUtils::createSkillCorrectMap(float target1, float target2, float target3) {
    return {{PHPDefine::kSkillCorrectTargetKind1, target1},
            {PHPDefine::kSkillCorrectTargetKind2, target2},
            {PHPDefine::kSkillCorrectTargetKind3, target3}};
}
