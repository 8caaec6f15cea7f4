#pragma once

#include "ui/CSLoaderEx.h"

// The plans screen's layout: the return button and the holder of the planned periods' list.
class EventPlansSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/event/EventPlansScene.csb";

    static EventPlansSceneLayer* create() { return engine::createObject<EventPlansSceneLayer>(); }
    bool init() override { return CSLoaderEx::init(kLayoutFile, nullptr); }
    using CSLoaderEx::init;
};
