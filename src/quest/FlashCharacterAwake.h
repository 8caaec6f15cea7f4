#pragma once

#include "ui/UIFlashBase.h"

// A character quest completed: the highest-rarity character of the quest's line awakens beside
// the main character. A tap ends it.
class FlashCharacterAwake : public UIFlashBase {
public:
    static constexpr const char* kFile = "flash/lwf/quest_esoteric/quest_estoric.lwf";
    static constexpr const char* kCharacterImage = "chara_new.png";

    static FlashCharacterAwake* create(int stageId);
    bool init(int stageId);
    using UIFlashBase::init;
};
