#pragma once

#include "room/LandItemDetailScene.h"

// One material: its picture, name, profile and story. Pushed by the material list, the records'
// lists and the reward lists.
class MaterialDetailScene : public LandItemDetailScene {
public:
    static constexpr const char* kImageFormat = "image/material/{}/detail.png";

    static engine::Scene* createScene(int materialId) { return inPlainScene(create(materialId)); }
    static MaterialDetailScene* create(int materialId) { return engine::createObject<MaterialDetailScene>(materialId); }
    MaterialDetailScene() = default;

protected:
    Shown shownOf(int materialId) const override;
};
