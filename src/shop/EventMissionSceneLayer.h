#pragma once

#include "ui/CSLoaderEx.h"

// The event missions' layout: the event's name as the title, the return button and the list
// holder.
class EventMissionSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/event/EventMissionScene.csb";

    static EventMissionSceneLayer* create() { return engine::createObject<EventMissionSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
};
