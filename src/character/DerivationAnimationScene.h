#pragma once

#include "character/EvolutionMovieScene.h"

// The derivation's animation: the base turns into the target with the material's picture; it
// loops until a touch, then ends on the evolution screen.
class DerivationAnimationScene : public EvolutionMovieScene {
public:
    static constexpr const char* kFile = "flash/lwf/esoteric_derived/esoteric_derived.lwf";

    static engine::Scene* createScene(int baseId, int targetId, int materialItemId) {
        return inPlainScene(create(baseId, targetId, materialItemId));
    }
    static DerivationAnimationScene* create() { return create(0, 0, 0); }
    static DerivationAnimationScene* create(int baseId, int targetId, int materialItemId) {
        return engine::createObject<DerivationAnimationScene>(baseId, targetId, materialItemId);
    }
    bool init(int baseId, int targetId, int materialItemId);
    using EvolutionMovieScene::init;

    bool sceneLoadStateMove();
    void callbackLoop();
    void callbackEnd();
    void callbackTouch() override;

private:
    int baseId_ = 0;
    int targetId_ = 0;
    int materialItemId_ = 0;
};
