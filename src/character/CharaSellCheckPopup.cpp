/*
 * Fills the sale question with icons, gold, rings and the rarity warning, then sends the sale and
 * reports how it went. open keeps the u_ids and the close callback for the sell button to use
 * later, so it has to run before a sale. The request's outcome comes back through callbackWait,
 * which runs the close callback after a success and _givenUpCallback otherwise.
 */
#include "character/CharaSellCheckPopup.h"

#include "core/HttpRequestCover.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "ui/CharaIconSprite.h"

namespace {

// Node numbers start at 1 and have two digits: index 0 gives icon01, index 9 gives icon10.
std::string iconPath(size_t i) { return std::string("popup_frame.icon") + (i + 1 < 10 ? "0" : "") + std::to_string(i + 1); }

}  // namespace

bool CharaSellCheckPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"sell_button", "close_button"})) return false;
    setCommonButtonCallbackShort("sell_button", [this](engine::Node*) { callbackButtonSell(); });
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackButtonClose(); });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void CharaSellCheckPopup::open(int gold, int rings, const std::vector<int>& uIds, std::function<void()> closeCallback) {
    closeCallback_ = std::move(closeCallback);
    uIds_ = uIds;
    bool rare = false;
    for (size_t i = 0; i < static_cast<size_t>(kIconMax); ++i) {
        const std::string path = iconPath(i);
        // Each slot is hidden first, so that a reopened popup with fewer characters shows none
        // from the last time.
        setVisibleFromNameList({path}, false, false);
        if (i >= uIds_.size()) continue;
        engine::Node* place = searchChild(path);
        if (!place) continue;
        place->setVisible(true);
        place->removeAllChildren();
        const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uIds_[i])->character_id();
        if (CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0)) addChildCenter(path, icon);
        // One character is enough: rarity 3 sets the warning, rarity 2 does not, and a later
        // common one can't clear it.
        rare = rare || CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId)->rarity() > kWarningRarity;
    }
    setVisibleFromNameList({"popup_frame.rarity_text"}, rare, false);
    setLabelStringFromInt("popup_frame.gold.num", gold);
    setLabelStringFromInt("popup_frame.ring.num", rings);
    CSPopup::open();
}

void CharaSellCheckPopup::callbackButtonSell() {
    // Nothing goes out when a character is gone already: nothing was taken either.
    HttpRequestCover::run(
        this, [this] { return UserCharacter::getOrCreate()->sellConfRequest(uIds_); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void CharaSellCheckPopup::callbackWait(bool sold) {
    if (sold) {
        // A copy: the screen may reopen the popup from inside it.
        std::function<void()> closed = closeCallback_;
        if (closed) closed();
        close();
        return;
    }
    // Copied into the lambda, so the call made after closing doesn't reach through this.
    std::function<void()> givenUp = _givenUpCallback;
    close([givenUp] {
        if (givenUp) givenUp();
    });
}

void CharaSellCheckPopup::callbackButtonClose() { close(); }
