#pragma once

#include "ui/CSLoaderEx.h"

// The sewing picker's layout: the owned count out of 500, the sort caption, the grid's place
// and the sort, home and return buttons ("return_button" hidden until something is chosen).
class SewingAvatarListSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/SewingAvatarListScene.csb";

    static SewingAvatarListSceneLayer* create() { return engine::createObject<SewingAvatarListSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
    SewingAvatarListSceneLayer() = default;
};
