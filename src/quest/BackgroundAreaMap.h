#pragma once

#include <functional>
#include <vector>

class StageSelectSceneMap;

// The slowly drifting stage map of an area the player has entered, a decorative background of
// the quest lists that have no map of their own.
class BackgroundAreaMap {
public:
    static constexpr float kHorizontalDriftSeconds = 20.0f;
    static constexpr float kVerticalDriftSeconds = 15.0f;
    static constexpr float kFadeSeconds = 1.0f;

    // A drifting map of one of the areas, never the one chosen last while another can be chosen;
    // onEnd runs when the drift ends. It sets StoryManager's area id to the chosen one. Null for an
    // empty list: there is no area to show.
    static StageSelectSceneMap* create(const std::vector<int>& areaIds, std::function<void()> onEnd);
    // The areas the player has entered (a quest row in one of their quests), ascending.
    static std::vector<int> createAlreadyInsertAreaIds();
    static int lastChosenAreaId() { return lastAreaId_; }

private:
    static inline int lastAreaId_ = 0;
};
