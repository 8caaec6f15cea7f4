#pragma once

#include "quest/QuestPopup.h"

// The key character of a side-story stage: the line's name, its members' icons and its
// highest-rarity member standing.
class PopUpSideStoryKeyCharacter : public QuestPopup {
public:
    static constexpr float kIconScale = 0.75f;

    static PopUpSideStoryKeyCharacter* create() { return engine::createObject<PopUpSideStoryKeyCharacter>(); }
    bool init();
    using CSPopup::init;
    void setData(int stageId);
};
