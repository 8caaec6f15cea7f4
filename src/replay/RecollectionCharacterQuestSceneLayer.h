#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

// The character-quest replay's layout: one list under the character's name, no side buttons.
class RecollectionCharacterQuestSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/land/RecollectionStageSelectScene.csb";

    static RecollectionCharacterQuestSceneLayer* create(const std::string& title) { return engine::createObject<RecollectionCharacterQuestSceneLayer>(title); }
    bool init(const std::string& title);
    using CSLoaderEx::init;
};
