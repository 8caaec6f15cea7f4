/*
 * Plays the evolution movie, choosing its result part by the target's rarity. The opening's end
 * event starts that part, the part's end event enables touch, and a touch plays the ending, whose
 * event leads to the evolution screen.
 */
#include "character/EvolutionAnimationScene.h"

#include "data/master/CharacterMaster.h"
#include "ui/LWFNodeEx.h"

bool EvolutionAnimationScene::init(int baseId, int targetId) {
    if (!EvolutionMovieScene::init()) return false;
    baseId_ = baseId;
    targetId_ = targetId;
    setSceneLoadState(&EvolutionAnimationScene::sceneLoadStateMove);
    return true;
}

std::string EvolutionAnimationScene::resultLabel(int rarity) {
    switch (rarity) {
        case 3: return "sr_result";
        case 4: return "ur_result";
        case 5: return "lr_result";
        default: return "r_result";
    }
}

bool EvolutionAnimationScene::sceneLoadStateMove() {
    setSceneLoadState(nullptr);
    // The row is copied into the scene before the movie is placed, since callbackActionEnd needs
    // the rarity long after this step has returned.
    targetMaster_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(targetId_);
    if (!placeMovie(kFile)) return true;
    bindEvent("start_action_end", &EvolutionAnimationScene::callbackActionEnd);
    // Only one of the four parts plays, but binding all their end events to one handler spares a
    // choice by rarity here.
    for (const char* event : {"r_result_end", "sr_result_end", "ur_result_end", "lr_result_end"}) {
        bindEvent(event, &EvolutionAnimationScene::callbackResultEnd);
    }
    bindEvent("end_end", &EvolutionAnimationScene::callbackEnd);
    const CharacterMasterValueEx& base = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(baseId_);
    getMovie()->replaceImage("chara1.png", base.getFlashReplaceImagePath());
    getMovie()->replaceImage("chara2.png", targetMaster_.getFlashReplaceImagePath());
    getMovie()->replaceImage("graphic__illust.png", targetMaster_.getIllustImagePath());
    return true;
}

// A target of rarity 4 plays "ur_result" on the inner movie; its "ur_result_end" then reaches
// callbackResultEnd.
void EvolutionAnimationScene::callbackActionEnd() { playLabel(kResultMovie, resultLabel(targetMaster_.rarity())); }

void EvolutionAnimationScene::callbackResultEnd() { setTouchEnabled(true); }

void EvolutionAnimationScene::callbackTouch() {
    playLabel(LWFNodeEx::kRoot, "end");
    setTouchEnabled(false);
}

void EvolutionAnimationScene::callbackEnd() { replaceWithEvolutionScene(); }
