#pragma once

#include "ui/CSPopup.h"

// A character's level is below the level needed: both numbers, and a way to the synthesis.
class LevelNotEnoughPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaLevelNotEnoughPopupLayer.csb";

    static LevelNotEnoughPopup* create() { return engine::createObject<LevelNotEnoughPopup>(); }
    bool init() override;
    using CSPopup::init;

    void open(int level, int neededLevel);
    using CSPopup::open;
    void callbackSynthesis();
    void callbackClose();
};
