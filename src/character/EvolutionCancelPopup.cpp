/*
 * Asks whether to give up the running evolution and sends the cancellation under a request cover.
 * Any outcome but success just closes the popup and leaves the player on the same screen.
 */
#include "character/EvolutionCancelPopup.h"

#include "character/CharacterScreenNames.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "data/user/UserCharacter.h"

bool EvolutionCancelPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"stop_button", "close_button"})) return false;
    setCommonButtonCallbackShort("stop_button", [this](engine::Node* n) { callbackStop(n); });
    setCommonButtonCallbackShort("close_button", [this](engine::Node* n) { callbackClose(n); });
    _escapeKeyCallback = [this] { callbackClose(nullptr); };
    return true;
}

void EvolutionCancelPopup::callbackStop(engine::Node*) {
    HttpRequestCover::run(
        this, [] { return UserCharacter::getOrCreate()->evolutionCancelConfRequest(); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void EvolutionCancelPopup::callbackWait(bool done) {
    if (!done) {
        close();
        return;
    }
    // The empty arguments matter: with no "u_id" the evolution screen opens without a base, and
    // with no "derive" it opens for the evolution.
    SceneBase::replaceScene(CharacterScreenNames::kEvolution, {}, kTransitionAnimationLoading);
}

void EvolutionCancelPopup::callbackClose(engine::Node*) { close(); }
