/*
 * Lists the materials of a synthesis with their ring total, sends the request and hands the
 * outcome on. Opening stores the ids and a copy of the base record; the request uses those ids,
 * and the result scene compares that copy with the record read after success. Any other outcome
 * closes the popup and runs the given-up callback.
 */
#include "character/SynthesisCheckPopup.h"

#include <string>

#include "character/SynthesisResultScene.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "ui/CharaIconSprite.h"

namespace {

std::string iconPath(int i) { return "popup_frame.icon0" + std::to_string(i + 1); }

}  // namespace

bool SynthesisCheckPopup::init(std::function<void()> closeCallback) {
    if (!CSPopup::init(kFile, "popup_frame", {"synthesis_button", "close_button"})) return false;
    closeCallback_ = std::move(closeCallback);
    setCommonButtonCallbackShort("synthesis_button", [this](engine::Node* n) { callbackSynthesis(n); });
    setCommonButtonCallbackShort("close_button", [this](engine::Node* n) { callbackClose(n); });
    _escapeKeyCallback = [this] { callbackClose(nullptr); };
    return true;
}

// The kind is tested before the rarity, so kind 5 pays nothing even at rarity 5. Rarities outside
// 2 to 5 also pay nothing.
int SynthesisCheckPopup::ringsOf(int rarity, int kind) {
    if (kind == 5) return 0;
    switch (rarity) {
        case 2: return 1;
        case 3: return 3;
        case 4: return 5;
        case 5: return 10;
        default: return 0;
    }
}

void SynthesisCheckPopup::open(int baseUId, const std::vector<int>& materialUIds) {
    baseUId_ = baseUId;
    materialUIds_ = materialUIds;
    // Taken by value before the request goes out, so the old levels and stats are still at hand
    // for the result scene.
    before_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(baseUId);
    materialCharacterIds_.clear();
    rings_ = 0;
    bool rare = false;
    // The popup can be opened again, so icons from the last opening are hidden and removed first.
    for (int i = 0; i < kIconMax; ++i) {
        setVisibleFromNameList({iconPath(i)}, false, false);
        if (engine::Node* place = searchChild(iconPath(i))) place->removeAllChildren();
    }
    // Icons, character ids, rings and the notice come from the same pass, which stops at kIconMax
    // entries. Materials of rarity 3 and 5, neither of kind 5, give 3 + 10 = 13 rings and show the
    // notice.
    for (size_t i = 0; i < materialUIds_.size() && i < static_cast<size_t>(kIconMax); ++i) {
        const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(materialUIds_[i])->character_id();
        const std::string path = iconPath(static_cast<int>(i));
        if (CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0)) addChildCenter(path, icon);
        setVisibleFromNameList({path}, true, false);
        materialCharacterIds_.push_back(characterId);
        const CharacterMasterValueEx& master = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
        rings_ += ringsOf(master.rarity(), master.kind());
        rare = rare || master.rarity() > kNoticeRarity;
    }
    setLabelStringFromInt("popup_frame.ring.num", rings_);
    setVisibleFromNameList({"popup_frame.sr_text"}, rare, false);
    CSPopup::open();
}

void SynthesisCheckPopup::callbackSynthesis(engine::Node*) {
    HttpRequestCover::run(
        this, [this] { return UserCharacter::getOrCreate()->synthesisConfRequest(baseUId_, materialUIds_); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void SynthesisCheckPopup::callbackWait(bool done) {
    // A successful request is not enough: the synthesis must also have reached the applied state,
    // or it counts as given up.
    if (done && UserCharacter::getOrCreate()->Synthesis::getRequestState() == UserCharacter::Synthesis::kStateApplied) {
        const UserCharacterValueEx after = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(baseUId_);
        if (engine::Scene* result = SynthesisResultScene::createScene(before_, after, materialCharacterIds_)) {
            SceneBase::replaceScene(result, kTransitionAnimationLoading);
        }
        return;
    }
    // The closing lambda holds its own copy of the callback and needs nothing from this popup when
    // it runs.
    std::function<void()> givenUp = _givenUpCallback;
    close([givenUp] {
        if (givenUp) givenUp();
    });
}

void SynthesisCheckPopup::callbackClose(engine::Node*) {
    // The callback runs before the popup closes, from a local copy that outlives any change to the
    // member.
    std::function<void()> closed = closeCallback_;
    if (closed) closed();
    close();
}
