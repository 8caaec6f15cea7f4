#pragma once

#include "ui/CSLoaderEx.h"

// The avatar box's layout: the owned count out of the box's 500, the sort caption, the grid's
// place and the sell, sort and home buttons.
class AvatarListSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/AvatarListScene.csb";
    static constexpr int kAvatarMax = 500;

    static AvatarListSceneLayer* create() { return engine::createObject<AvatarListSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
    AvatarListSceneLayer() = default;

    // The number of avatars owned.
    void setLayout();
};
