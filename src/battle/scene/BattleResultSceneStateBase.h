#pragma once

#include "battle/scene/BattleResultScreen.h"
#include "battle/scene/BattleSceneStateBase.h"
#include "engine/Geometry.h"

// What the result screen's states share: the screen and its visible size.
class BattleResultSceneStateBase : public BattleSceneStateBase<BattleResultScreen> {
public:
    explicit BattleResultSceneStateBase(BattleResultScreen* scene)
        : BattleSceneStateBase<BattleResultScreen>(scene), visibleSize_(scene->getVisibleSize()) {}

    const engine::Size& getVisibleSize() const { return visibleSize_; }

private:
    engine::Size visibleSize_;
};
