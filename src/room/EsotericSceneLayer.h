#pragma once

#include "ui/CSLoaderEx.h"

// The set esoteric skill on the main character's stage.
class EsotericSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kFile = "csb/room/EsotericScene.csb";

    static EsotericSceneLayer* create() { return engine::createObject<EsotericSceneLayer>(); }
    bool init() override;
    EsotericSceneLayer() = default;

    // The skill of the status record's "esoteric_id"; an id the tables lack shows their empty rows.
    void setLayout();
};
