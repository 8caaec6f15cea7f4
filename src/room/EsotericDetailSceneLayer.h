#pragma once

#include "ui/CSLoaderEx.h"

// One owned esoteric skill in full, with its chaos words: the owned ones written out, the others
// keeping the layout's text, the slots past the skill's words hidden.
class EsotericDetailSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/EsotericDetailScene.csb";
    static constexpr int kWordSlots = 5;

    static EsotericDetailSceneLayer* create(int esotericId) {
        return engine::createObject<EsotericDetailSceneLayer>(esotericId);
    }
    bool init(int esotericId);
    EsotericDetailSceneLayer() = default;
};
