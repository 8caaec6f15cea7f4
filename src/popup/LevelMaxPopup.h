#pragma once

#include "ui/CSPopup.h"

// A level has reached its maximum: the character's level or an attribute's level.
class LevelMaxPopup : public CSPopup {
public:
    enum CreateKind { CharacterLevel = 0, AttributeLevel = 1 };
    static constexpr const char* kFile = "csb/basic/LevelMaxPopup.csb";

    static LevelMaxPopup* create(int kind) { return engine::createObject<LevelMaxPopup>(kind); }
    bool init(int kind);
    using CSPopup::init;
};
