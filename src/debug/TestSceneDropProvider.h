#pragma once

#include <vector>

#include "battle/scene/BattleResultScene.h"

// The stand-alone battle result's drops, kept in the debug test data.
class TestSceneDropProvider : public BattleResultScene::DropProvider {
public:
    std::vector<DropData> getDropData() const override;
    void setDropData(const std::vector<DropData>& drops) override;
};
