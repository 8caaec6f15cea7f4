#pragma once

#include <string>

#include "character/EvolutionMovieScene.h"
#include "data/master/CharacterMasterValueEx.h"

// The evolution's own animation after the clear: the base becomes the target, the result part of
// the target's rarity plays on "main", and a touch after it ends on the evolution screen.
class EvolutionAnimationScene : public EvolutionMovieScene {
public:
    static constexpr const char* kFile = "flash/lwf/evolution/evolution.lwf";
    static constexpr const char* kResultMovie = "main";

    static engine::Scene* createScene(int baseId, int targetId) { return inPlainScene(create(baseId, targetId)); }
    static EvolutionAnimationScene* create() { return create(0, 0); }
    static EvolutionAnimationScene* create(int baseId, int targetId) {
        return engine::createObject<EvolutionAnimationScene>(baseId, targetId);
    }
    bool init(int baseId, int targetId);
    using EvolutionMovieScene::init;

    // The result part of a target rarity: "r_result" to "lr_result" for 2 to 5, and "r_result"
    // for any other rarity, which has no part of its own.
    static std::string resultLabel(int rarity);

    bool sceneLoadStateMove();
    void callbackActionEnd();
    void callbackResultEnd();
    void callbackEnd();
    void callbackTouch() override;

    const CharacterMasterValueEx& getTargetMaster() const { return targetMaster_; }

private:
    int baseId_ = 0;
    int targetId_ = 0;
    CharacterMasterValueEx targetMaster_;
};
