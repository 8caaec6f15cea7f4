#pragma once

#include "ui/CSLoaderEx.h"

// The point rewards' layout: the points earned in all in its header, the exchange and return
// buttons and the list holder.
class EventPointRewardSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/event/EventPointRewardScene.csb";

    static EventPointRewardSceneLayer* create() { return engine::createObject<EventPointRewardSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
};
