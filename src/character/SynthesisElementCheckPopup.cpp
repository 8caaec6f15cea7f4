/*
 * Asks for confirmation of an element synthesis, sends it and plays the animation if it was
 * applied. Opening looks up and stores the ids that the request and the animation use later. The
 * done callback runs when the animation ends, or at once if it cannot be shown; a synthesis that
 * was not applied closes the popup without it.
 */
#include "character/SynthesisElementCheckPopup.h"

#include <string>

#include "character/SynthesisElementAnimationPopup.h"
#include "core/HttpRequestCover.h"
#include "data/ini/ElementSynthesisMaterialDataIni.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "ui/CharaIconSprite.h"
#include "ui/MaterialIcon.h"
#include "ui/TouchUtils.h"

bool SynthesisElementCheckPopup::init(std::function<void()> doneCallback) {
    if (!CSPopup::init(kFile, "popup_frame", {"synthesis_button", "close_button"})) return false;
    doneCallback_ = std::move(doneCallback);
    setCommonButtonCallbackShort("synthesis_button", [this](engine::Node* n) { callbackSynthesis(n); });
    setCloseButtonCallback("close_button");
    // Only icon01 and icon02 are filled in open, so the other places in the frame are hidden once
    // here.
    for (int i = 3; i <= 8; ++i) setVisibleFromNameList({"popup_frame.icon0" + std::to_string(i)}, false, false);
    backgroundTouch_ = setTouchEventNode("background", true);
    return true;
}

void SynthesisElementCheckPopup::open(int baseUId, int materialUId) {
    baseUId_ = baseUId;
    materialUId_ = materialUId;
    baseCharacterId_ = UserCharacter::getOrCreate()->getValueFromPrimaryKey(baseUId)->character_id();
    // The item is looked up by the base's u_id, not by the material character's.
    materialItemId_ = ElementSynthesisMaterialDataIni::getOrCreate()->getMateiralData(baseUId).material_id;
    if (engine::Node* place = searchChild("popup_frame.icon01")) {
        // Clears the icon of an earlier opening, which would otherwise stay under the new one.
        place->removeAllChildren();
        const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(materialUId)->character_id();
        if (CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0)) addChildCenter("popup_frame.icon01", icon);
    }
    if (engine::Node* place = searchChild("popup_frame.icon02")) {
        place->removeAllChildren();
        if (MaterialIcon* icon = MaterialIcon::create(materialItemId_)) addChildCenter("popup_frame.icon02", icon);
    }
    // The notice follows the base's rarity, not the material's.
    const int rarity = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(baseCharacterId_)->rarity();
    setVisibleFromNameList({"popup_frame.sr_text"}, rarity > kNoticeRarity, false);
    CSPopup::open();
}

void SynthesisElementCheckPopup::callbackSynthesis(engine::Node*) {
    HttpRequestCover::run(
        this, [this] { return UserCharacter::getOrCreate()->elementSynthesisConfRequest(baseUId_, materialUId_); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void SynthesisElementCheckPopup::callbackWait(bool done) {
    // The popup closes whatever the outcome; only an applied synthesis goes on to the animation.
    close();
    if (!done || UserCharacter::getOrCreate()->ElementSynthesis::getRequestState() !=
                     UserCharacter::ElementSynthesis::kStateApplied) {
        return;
    }
    SynthesisElementAnimationPopup* animation = SynthesisElementAnimationPopup::create(
        [this](engine::RefCounted*) { callbackClose(nullptr); }, baseCharacterId_, materialItemId_);
    // The animation is added to the popup's parent, since the popup itself has just been closed.
    // Without an animation or a parent no end event would come, so the done callback is run
    // directly and the screen is still rebuilt.
    if (animation && parent()) {
        parent()->addChild(animation, 200);
    } else {
        callbackClose(nullptr);
    }
}

void SynthesisElementCheckPopup::callbackClose(engine::Node*) {
    // Runs from a local copy, so the function stays alive for the whole call even if the callback
    // leads to this popup being destroyed.
    std::function<void()> done = doneCallback_;
    if (done) done();
}
