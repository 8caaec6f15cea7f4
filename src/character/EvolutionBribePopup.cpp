/*
 * Offers to finish the running evolution for stones and carries a success through to the clear
 * scene. The button sends the request under a cover, callbackWait sorts the outcome, and the
 * animation's end calls callbackEnd, which changes the screen. The ids used there are those init
 * read from the running evolution.
 */
#include "character/EvolutionBribePopup.h"

#include "character/EvolutionBribeAnimationPopup.h"
#include "character/EvolutionClearAnimationScene.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "data/ini/CharacterEvolutionIni.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"

bool EvolutionBribePopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"decision_button", "shop_button", "close_button"})) return false;
    setCommonButtonCallbackShortFromNameList({
        {"decision_button", [this](engine::Node* n) { callbackBribe(n); }},
        {"shop_button", [this](engine::Node* n) { callbackShop(n); }},
        {"close_button", [this](engine::Node* n) { callbackClose(n); }},
    });
    _escapeKeyCallback = [this] { callbackClose(nullptr); };
    // An evolution must be running when this popup is made, as its row is dereferenced at once.
    const UserCharacterValueEx& running =
        *UserCharacter::getOrCreate()->getValueFromPrimaryKey(UserCharacter::getOrCreate()->getEvolutionProgUID());
    // Both ids are kept now, so callbackEnd need not look for a running evolution after the
    // request has finished it.
    baseCharacterId_ = running.character_id();
    targetCharacterId_ = running.evolution_character_id();
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    setLabelStringFromInt("popup_frame.possession.num", record ? record->getRealMoneyPoint() : 0);
    // The price follows the rarity of the base, not of the target.
    const int rarity = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(baseCharacterId_)->rarity();
    setLabelStringFromInt("popup_frame.cost.num", CharacterEvolutionIni::getOrCreate()->getBribeUseItem(rarity));
    return true;
}

void EvolutionBribePopup::callbackBribe(engine::Node*) {
    HttpRequestCover::run(
        this, [] { return UserCharacter::getOrCreate()->evolutionBribeConfRequest(); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void EvolutionBribePopup::callbackWait(bool done) {
    if (!done) {
        close();
        return;
    }
    EvolutionBribeAnimationPopup* animation = EvolutionBribeAnimationPopup::create([this](engine::RefCounted*) { callbackEnd(); });
    if (animation) {
        addChild(animation, 2000);
    } else {
        // The bribe has already succeeded, so without an animation the flow goes straight on
        // instead of stalling on the popup.
        callbackEnd();
    }
}

void EvolutionBribePopup::callbackEnd() {
    // The false keeps the clear scene from sending a completion request of its own.
    if (engine::Scene* next = EvolutionClearAnimationScene::createScene(baseCharacterId_, targetCharacterId_, false)) {
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
    }
}

void EvolutionBribePopup::callbackClose(engine::Node*) { close(); }
