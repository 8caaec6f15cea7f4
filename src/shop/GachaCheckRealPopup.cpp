/*
 * Offers a single draw in two ways: the play button pays directly or, when stones are short, leads
 * to the stone shop, and the stone button opens a nested ticket popup for the same entry. The
 * nested popup is made once in init and reused.
 */
#include "shop/GachaCheckRealPopup.h"

#include "engine/ui/Text.h"
#include "shop/GachaCheckPopup.h"
#include "shop/GachaCheckStonePopup.h"

bool GachaCheckRealPopup::init() {
    if (!BaseGachaCheckPopup::init(kFile, {"ButtonPlay", "ButtonStone", "ButtonClose"})) return false;
    // Read now because open may later overwrite this label with the stone purchase text; each open
    // puts it back from playText_.
    if (auto* text = searchChild<engine::ui::Text>("ButtonPlay.Text")) playText_ = text->string();
    setCommonButtonCallbackShort("ButtonStone", [this](engine::Node* sender) { callbackStoneButton(sender); });
    stonePopup_ = GachaCheckStonePopup::create();
    // Above this popup and its request cover.
    if (stonePopup_) addChild(stonePopup_, 2000);
    return true;
}

void GachaCheckRealPopup::open(const GachaMasterValueEx& entry, bool multi) {
    setLabelString(kTitlePath, entry.name());
    setLabelString("ButtonPlay.Text", playText_);
    setButtonEnable("ButtonPlay", true);
    // Needed on each open, since a previous one may have left the button bound to the stone shop.
    bindPlayButton();
    BaseGachaCheckPopup::open(entry, multi, false);
    if (isEnough()) return;
    // Stones are what this draw costs: short of them, the shop.
    setLabelString("ButtonPlay.Text", GachaCheckPopup::kStoneBuyText);
    setStoneBuyButtonCallback("ButtonPlay");
}

void GachaCheckRealPopup::callbackStoneButton(engine::Node*) {
    // Hands on the entry this popup was last opened with; false because tickets pay for single
    // draws.
    if (stonePopup_) stonePopup_->open(entry(), false);
}
