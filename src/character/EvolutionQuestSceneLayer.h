#pragma once

#include "ui/CSLoaderEx.h"

// The evolution quests' screen: the bribe, cancel and return buttons and the frame of the quest
// list; the story header of the layout is not used here.
class EvolutionQuestSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/story/EvolutionQuestScene.csb";

    static EvolutionQuestSceneLayer* create() { return engine::createObject<EvolutionQuestSceneLayer>(); }
    bool init();
    using CSLoaderEx::init;
    EvolutionQuestSceneLayer() = default;
};
