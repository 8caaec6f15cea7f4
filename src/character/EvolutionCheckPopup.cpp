/*
 * Confirms an evolution or a derivation and sends the matching request. The caller hands
 * everything over through the long open, which stores it for the later steps; the decision button
 * sends the ids, and callbackRequestWait picks the next screen. The derivation flag steers the
 * texts, the request and the destination alike.
 */
#include "character/EvolutionCheckPopup.h"

#include "character/DerivationAnimationScene.h"
#include "character/EvolutionQuestScene.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"

bool EvolutionCheckPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"decision_button", "close_button"})) return false;
    setCommonButtonCallbackShort("decision_button", [this](engine::Node* n) { callbackDecision(n); });
    setCommonButtonCallbackShort("close_button", [this](engine::Node* n) { callbackClose(n); });
    _escapeKeyCallback = [this] { callbackClose(nullptr); };
    return true;
}

// This overload has to be used to show the popup, as init leaves the ids at 0. The unique ids and
// the route go into the request, while the character and material ids only feed the derivation's
// animation.
void EvolutionCheckPopup::open(int cost, int baseUId, int materialUId, int routeIndex, bool derivation,
                               int baseCharacterId, int targetCharacterId, int materialItemId) {
    baseUId_ = baseUId;
    materialUId_ = materialUId;
    routeIndex_ = routeIndex;
    derivation_ = derivation;
    baseCharacterId_ = baseCharacterId;
    targetCharacterId_ = targetCharacterId;
    materialItemId_ = materialItemId;
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // Without a user record the gold held shows as 0.
    setLabelStringFromInt("popup_frame.possession.num", record ? record->getGameMoney() : 0);
    setLabelStringFromInt("popup_frame.cost.num", cost);
    // The two calls take opposite flags, so the texts of just one kind are visible, even if the
    // popup is opened again for the other.
    setVisibleFromNameList({"popup_frame.evolution_text", "popup_frame.warning_text"}, !derivation, false);
    setVisibleFromNameList({"popup_frame.derivation_text"}, derivation, false);
    CSPopup::open();
}

void EvolutionCheckPopup::callbackDecision(engine::Node*) {
    HttpRequestCover::run(
        this,
        [this] {
            // Runs when the cover starts the request and reads the members at that moment, so they
            // must still hold what open stored.
            UserCharacter* characters = UserCharacter::getOrCreate();
            return derivation_ ? characters->derivationConfRequest(baseUId_, routeIndex_, materialUId_)
                               : characters->evolutionConfRequest(baseUId_, routeIndex_, materialUId_);
        },
        [this](HttpRequestCover::Outcome outcome) { callbackRequestWait(outcome == HttpRequestCover::Outcome::Success); });
}


void EvolutionCheckPopup::callbackRequestWait(bool done) {
    if (!done) {
        close();
        return;
    }
    // The evolution's quest scene takes no ids, unlike the derivation's animation, which gets the
    // three kept for it.
    engine::Scene* next = derivation_
                              ? DerivationAnimationScene::createScene(baseCharacterId_, targetCharacterId_, materialItemId_)
                              : EvolutionQuestScene::createScene();
    if (next) SceneBase::replaceScene(next, kTransitionAnimationLoading);
}

void EvolutionCheckPopup::callbackClose(engine::Node*) { close(); }
