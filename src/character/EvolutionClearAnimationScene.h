#pragma once

#include <memory>

#include "character/EvolutionMovieScene.h"

// The evolution's clear: sends the completion first when the quests finished it (not after a
// bribe, which the server has completed already), plays once, then the evolution animation. A
// completion given up ends on the evolution screen, which still shows the running evolution.
class EvolutionClearAnimationScene : public EvolutionMovieScene {
public:
    static constexpr const char* kFile = "flash/lwf/evolution_clear/evolution_clear.lwf";

    static engine::Scene* createScene(int baseId, int targetId, bool sendCompletion) {
        return inPlainScene(create(baseId, targetId, sendCompletion));
    }
    static EvolutionClearAnimationScene* create() { return create(0, 0, false); }
    static EvolutionClearAnimationScene* create(int baseId, int targetId, bool sendCompletion) {
        return engine::createObject<EvolutionClearAnimationScene>(baseId, targetId, sendCompletion);
    }
    bool init(int baseId, int targetId, bool sendCompletion);
    using EvolutionMovieScene::init;

    bool sceneLoadStateWait();
    bool sceneLoadStateMove();
    void update(float dt) override;
    bool isGivenUp() const { return givenUp_; }

private:
    int baseId_ = 0;
    int targetId_ = 0;
    // Set by the completion's failure notice, which may come after the screen is gone.
    std::shared_ptr<bool> failed_ = std::make_shared<bool>(false);
    bool sent_ = false;
    bool givenUp_ = false;
    bool done_ = false;
};
