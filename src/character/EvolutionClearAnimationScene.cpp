/*
 * Plays the clear movie and moves on to the evolution animation, sending the completion request
 * first if asked to. In that case loading polls in sceneLoadStateWait until the client is idle,
 * then goes on to sceneLoadStateMove or gives up. From then on update watches for the moment to
 * change the screen.
 */
#include "character/EvolutionClearAnimationScene.h"

#include "character/EvolutionAnimationScene.h"
#include "core/HttpClientEx.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "ui/LWFNodeEx.h"

bool EvolutionClearAnimationScene::init(int baseId, int targetId, bool sendCompletion) {
    if (!EvolutionMovieScene::init()) return false;
    baseId_ = baseId;
    targetId_ = targetId;
    if (sendCompletion) {
        // The lambda holds its own share of the flag instead of this, so a late notice writes to
        // live memory.
        std::shared_ptr<bool> failed = failed_;
        sent_ = UserCharacter::getOrCreate()->evolutionCompleteConfRequest([failed] { *failed = true; });
        setSceneLoadState(&EvolutionClearAnimationScene::sceneLoadStateWait);
    } else {
        setSceneLoadState(&EvolutionClearAnimationScene::sceneLoadStateMove);
    }
    scheduleUpdate();
    return true;
}

bool EvolutionClearAnimationScene::sceneLoadStateWait() {
    HttpClientEx* client = HttpClientEx::getInstance();
    // Returning false keeps the scene loading, and this step is asked again.
    if (client->getRequestState() != HttpClientEx::kStateIdle) return false;
    if (!sent_ || *failed_) {
        // The evolution is not completed: nothing to celebrate once the screen is up.
        givenUp_ = true;
        setSceneLoadState(nullptr);
        return true;
    }
    // False again, so that loading goes on with the movie step.
    setSceneLoadState(&EvolutionClearAnimationScene::sceneLoadStateMove);
    return false;
}

bool EvolutionClearAnimationScene::sceneLoadStateMove() {
    setSceneLoadState(nullptr);
    if (!placeMovie(kFile)) return true;
    getMovie()->replaceImage("chara_new.png",
                             CharacterMaster::getOrCreate()->getValueFromPrimaryKey(baseId_)->getFlashReplaceImagePath());
    return true;
}

void EvolutionClearAnimationScene::update(float dt) {
    EvolutionMovieScene::update(dt);
    // The change waits until the screen may ask for one (it has finished coming in).
    if (done_ || !_sceneReplaceScene) return;
    if (givenUp_) {
        done_ = true;
        unscheduleUpdate();
        replaceWithEvolutionScene();
        return;
    }
    // The end is noticed by the root movie standing still, not by a bound event, so an inactive
    // player must not count as finished.
    if (!getMovie() || !getMovie()->player() || !getMovie()->player()->isActive()) return;
    lwf::Movie* root = getMovie()->player()->searchMovieInstance(LWFNodeEx::kRoot);
    if (!root || root->isPlaying()) return;
    // Set before the change is asked for, so a further update can't ask for it twice.
    done_ = true;
    unscheduleUpdate();
    if (engine::Scene* next = EvolutionAnimationScene::createScene(baseId_, targetId_)) {
        replaceScene(next, kTransitionAnimationLoading);
    }
}
