#pragma once

#include "ui/CSLoaderEx.h"

// The stage replay's layout: the sliding frame under its title, the return and the two stage buttons.
class RecollectionStageSelectSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/land/RecollectionStageSelectScene.csb";

    static RecollectionStageSelectSceneLayer* create() { return engine::createObject<RecollectionStageSelectSceneLayer>(); }
    bool init() override { return CSLoaderEx::init(kLayoutFile, nullptr); }
    using CSLoaderEx::init;
};
