#pragma once

#include <map>

#include "core/PHPDefine.h"

// The skill correction factors that avatar bonuses and the battle start from.
class SkillUtils {
public:
    using SkillCorrectMap = std::map<PHPDefine::SkillCorrectTargetKind, float>;

    static SkillCorrectMap createSkillCorrectMap(float target1, float target2, float target3);
    // The neutral factors, 1.0 for each target, which callers then change.
    static SkillCorrectMap getInitSkillCorrectMap() { return createSkillCorrectMap(1.0f, 1.0f, 1.0f); }
};
