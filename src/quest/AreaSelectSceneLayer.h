#pragma once

#include <string>
#include <vector>

#include "ui/CSLoaderEx.h"

// The area map's screen: the continent's name, the normal/hard buttons, the side buttons, the
// VIP bonus marks, the continent button and the map's scroll view "map". The scene binds it.
class AreaSelectSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/story/AreaSelectScene.csb";
    static constexpr float kModeButtonShift = 20.0f;

    static AreaSelectSceneLayer* create() { return engine::createObject<AreaSelectSceneLayer>(); }
    bool init();
    AreaSelectSceneLayer() = default;

    // Appends the VIP marks the player's rank hides.
    static void setVipRankView(std::vector<std::string>& names);
    // Scrolls "map" so that the point sits at the view's centre.
    void scrollToPosition(float duration, const engine::Vec2& point);
};
