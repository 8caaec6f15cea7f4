#pragma once

#include "ui/CSLoaderEx.h"

// The esoteric list's layout: the list's frame, the sort caption and the buttons.
class EsotericListSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/EsotericListScene.csb";

    static EsotericListSceneLayer* create() { return engine::createObject<EsotericListSceneLayer>(); }
    bool init() override;
    EsotericListSceneLayer() = default;
};
