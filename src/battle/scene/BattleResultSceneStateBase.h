#pragma once

#include "battle/scene/BattleResultScene.h"
#include "battle/scene/BattleSceneStateBase.h"
#include "engine/Geometry.h"

// What the result screen's states share: the screen and its visible size.
class BattleResultSceneStateBase : public BattleSceneStateBase<BattleResultScene> {
public:
    explicit BattleResultSceneStateBase(BattleResultScene* scene)
        : BattleSceneStateBase<BattleResultScene>(scene), visibleSize_(scene->getVisibleSize()) {}

    const engine::Size& getVisibleSize() const { return visibleSize_; }

private:
    engine::Size visibleSize_;
};
