#pragma once

#include <string>
#include <vector>

#include "ui/CSLoaderEx.h"

// The character-quest list's screen: the return button, the drifting background map's scroll
// view (not draggable), the list's frame with its picture for "no quest open", and the VIP marks.
class CharacterQuestSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/story/CharacterQuestSelectScene.csb";

    static CharacterQuestSceneLayer* create() { return engine::createObject<CharacterQuestSceneLayer>(); }
    bool init();
    CharacterQuestSceneLayer() = default;

    // Adds the VIP marks to hide for the player's VIP rank.
    static void setVipRank(std::vector<std::string>& names);
    // Scrolls the background so that the point sits in the view's middle.
    void scrollToPosition(float duration, const engine::Vec2& point);
};
