#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

// The brave replay's layout: one list under the title, no side buttons.
class RecollectionBraveSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/land/RecollectionStageSelectScene.csb";

    static RecollectionBraveSceneLayer* create(const std::string& title) { return engine::createObject<RecollectionBraveSceneLayer>(title); }
    bool init(const std::string& title);
    using CSLoaderEx::init;
};
