#pragma once

#include <string>
#include <vector>

#include "ui/CSLoaderEx.h"

// The event quest list's layout: the period, the points held and earned (point events only),
// the VIP bonus of the player's rank, the four buttons, the list holder and the background's
// scroll view.
class EventQuestSelectSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/event/EventQuestSelectScene.csb";
    static constexpr const char* kDateFormat = "m月d日H時";
    static constexpr int kVipNodeCount = 4;

    static EventQuestSelectSceneLayer* create() { return engine::createObject<EventQuestSelectSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;

    // Adds to `hidden` the VIP bonus nodes the player's rank does not show: of "vip_exp1" to
    // "vip_exp4", node N stays for rank N + 1 alone; rank 1 hides all four, a rank outside 1 to
    // 5 none.
    static void setVipRank(std::vector<std::string>& hidden, int vipRank);
    void setVipRank(std::vector<std::string>& hidden);
};
