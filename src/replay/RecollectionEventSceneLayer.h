#pragma once

#include "ui/CSLoaderEx.h"

// The event replay's layout: the sliding frame under its title, the return and the two page buttons.
class RecollectionEventSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/land/RecollectionStageSelectScene.csb";

    static RecollectionEventSceneLayer* create() { return engine::createObject<RecollectionEventSceneLayer>(); }
    bool init() override { return CSLoaderEx::init(kLayoutFile, nullptr); }
    using CSLoaderEx::init;
};
