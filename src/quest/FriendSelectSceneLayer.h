#pragma once

#include "ui/CSLoaderEx.h"

// The support selection's screen: the list holder "table_bg", the recommended-supporter button
// "recommended_button" and the return button "return_button".
class FriendSelectSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/story/FriendSelectScene.csb";

    static FriendSelectSceneLayer* create() { return engine::createObject<FriendSelectSceneLayer>(); }
    bool init() { return CSLoaderEx::init(kLayoutFile, nullptr); }
    using CSLoaderEx::init;
    FriendSelectSceneLayer() = default;
};
