/*
 * Loads the list's layout, locks the background scroll view against dragging and hides the marks
 * chosen by the area map's VIP rule, which both screens share.
 */
#include "quest/CharacterQuestSceneLayer.h"

#include "quest/AreaSelectSceneLayer.h"

bool CharacterQuestSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setScrollViewTouchEnabled("scroll_view", false);
    // The list starts with this button, so it is hidden whatever the player's rank adds.
    std::vector<std::string> hidden{"character_list_button"};
    setVipRank(hidden);
    setVisibleFromNameList(hidden, false, false);
    return true;
}

void CharacterQuestSceneLayer::setVipRank(std::vector<std::string>& names) { AreaSelectSceneLayer::setVipRankView(names); }

void CharacterQuestSceneLayer::scrollToPosition(float duration, const engine::Vec2& point) {
    CSLoaderEx::scrollToPosition("scroll_view", duration, point, {0.5f, 0.5f}, 1.0f);
}
