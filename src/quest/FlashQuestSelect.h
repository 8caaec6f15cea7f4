#pragma once

#include "ui/LWFNodeEx.h"

// The animated icon of one row of a quest list: a story quest (shining until cleared) or a
// character quest (the character's picture and a marker per quest of its stage).
class FlashQuestSelect : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/quest_select/quest_select.lwf";
    static constexpr int kMarkerCount = 4;
    static constexpr int kMarkerHeldFrame = 47;
    static constexpr int kRarityLimit = 100000;

    static FlashQuestSelect* createNormalQuest(int questId);
    static FlashQuestSelect* createCharacterQuest(int characterRootId);
    bool init();
    FlashQuestSelect() = default;

private:
    void showNormalQuest(int questId);
    void showCharacterQuest(int characterRootId);
};
