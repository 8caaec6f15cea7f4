#pragma once

#include "ui/CSLoaderEx.h"

// The entrance's layout: the return and plans buttons and the holder of the open periods'
// list. The plans button is off while no period is planned.
class EventEntranceSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/event/EventEntranceScene.csb";

    static EventEntranceSceneLayer* create() { return engine::createObject<EventEntranceSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
};
