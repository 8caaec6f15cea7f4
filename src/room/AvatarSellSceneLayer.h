#pragma once

#include "ui/CSLoaderEx.h"

// The avatar sale's layout: the owned count out of 500, the gold and rings of the chosen
// avatars, the grid's place and the sell and return buttons ("add_button" off until one is chosen).
class AvatarSellSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/AvatarSellScene.csb";

    static AvatarSellSceneLayer* create() { return engine::createObject<AvatarSellSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
    AvatarSellSceneLayer() = default;

    // The number of avatars owned.
    void setLayout();
};
