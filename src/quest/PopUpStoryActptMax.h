#pragma once

#include "ui/CSPopup.h"

// The quest costs more action points than the player can ever hold: it only says so.
class PopUpStoryActptMax : public CSPopup {
public:
    static constexpr const char* kFile = "csb/story/PopUpStoryActptMax.csb";

    static PopUpStoryActptMax* create() { return engine::createObject<PopUpStoryActptMax>(); }
    bool init();
    using CSPopup::init;
};
