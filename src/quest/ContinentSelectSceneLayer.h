#pragma once

#include "ui/CSLoaderEx.h"

// The continent screen's layout; nothing on it is bound.
class ContinentSelectSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/story/ContinentSelectScene.csb";

    static ContinentSelectSceneLayer* create() { return engine::createObject<ContinentSelectSceneLayer>(); }
    bool init() { return CSLoaderEx::init(kLayoutFile, nullptr); }
    ContinentSelectSceneLayer() = default;
};
