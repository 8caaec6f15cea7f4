#pragma once

#include "ui/CSLoaderEx.h"

// The replay menu's layout: the frame that holds the menu list, under its title.
class RecollectionSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/land/LandRecollectionSceneLayer.csb";
    static constexpr const char* kTitle = "掛け合い一覧";

    static RecollectionSceneLayer* create() { return engine::createObject<RecollectionSceneLayer>(); }
    bool init() override;
    using CSLoaderEx::init;
};
