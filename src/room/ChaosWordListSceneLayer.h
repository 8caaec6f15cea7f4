#pragma once

#include "ui/CSLoaderEx.h"

// The chaos word collection's layout: the list's frame and the return button.
class ChaosWordListSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/ChaosWordListScene.csb";

    static ChaosWordListSceneLayer* create() { return engine::createObject<ChaosWordListSceneLayer>(); }
    bool init() override { return CSLoaderEx::init(kFile, nullptr); }
    ChaosWordListSceneLayer() = default;
};
