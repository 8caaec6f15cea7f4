#pragma once

#include "ui/CSLoaderEx.h"

// The point exchange's layout: the points held in its header, the return and rewards buttons
// and the list holder.
class EventPointChangeSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/event/EventPointChangeScene.csb";

    static EventPointChangeSceneLayer* create() { return engine::createObject<EventPointChangeSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
    // Shows the points held again.
    void reload();
};
