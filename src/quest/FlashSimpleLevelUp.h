#pragma once

#include "ui/LWFNodeEx.h"

// The small level-up mark: a level, the bond level with the supporter, or a skill level.
class FlashSimpleLevelUp : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/simple_levelup/simple_level_up.lwf";
    enum Kind : int { kLevel = 1, kFriendLevel = 2, kSkillLevel = 3 };

    static FlashSimpleLevelUp* create(Kind kind);
    bool init(Kind kind);
    using LWFNodeEx::init;

    // Plays (again) the mark of the kind.
    void playKind(Kind kind);
};
