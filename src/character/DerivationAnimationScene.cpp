/*
 * Plays the derivation movie in steps driven by its own events. Loading places the movie and swaps
 * in the pictures, "loop_end" restarts the loop and opens it to touch, a touch plays the ending,
 * and "end_end" leaves for the evolution screen.
 */
#include "character/DerivationAnimationScene.h"

#include "data/master/CharacterMaster.h"
#include "data/master/MaterialMaster.h"
#include "ui/LWFNodeEx.h"

bool DerivationAnimationScene::init(int baseId, int targetId, int materialItemId) {
    if (!EvolutionMovieScene::init()) return false;
    baseId_ = baseId;
    targetId_ = targetId;
    materialItemId_ = materialItemId;
    setSceneLoadState(&DerivationAnimationScene::sceneLoadStateMove);
    return true;
}

bool DerivationAnimationScene::sceneLoadStateMove() {
    // Clearing the step first makes it run once, whichever way it returns.
    setSceneLoadState(nullptr);
    if (!placeMovie(kFile)) return true;
    bindEvent("loop_end", &DerivationAnimationScene::callbackLoop);
    bindEvent("end_end", &DerivationAnimationScene::callbackEnd);
    const CharacterMaster* masters = CharacterMaster::getOrCreate();
    getMovie()->replaceImage("chara1.png", masters->getValueFromPrimaryKey(baseId_)->getFlashReplaceImagePath());
    getMovie()->replaceImage("chara2.png", masters->getValueFromPrimaryKey(targetId_)->getFlashReplaceImagePath());
    getMovie()->replaceImage("graphic_icon.png",
                             MaterialMaster::getOrCreate()->getImagePath(materialItemId_, MaterialMaster::kImageTypeIcon));
    return true;
}

void DerivationAnimationScene::callbackLoop() {
    playLabel(LWFNodeEx::kRoot, "loop");
    // Touch opens only after the first pass has reached "loop_end", so the opening can't be cut
    // short.
    setTouchEnabled(true);
}

void DerivationAnimationScene::callbackTouch() {
    // Shut before the ending starts, so a second touch can't restart it.
    setTouchEnabled(false);
    playLabel(LWFNodeEx::kRoot, "end");
}

void DerivationAnimationScene::callbackEnd() { replaceWithEvolutionScene(); }
