/*
 * Prepares the play button for a draw each time the popup opens, lets the base class take in the
 * entry, and then changes or disables the button if the cost is not covered.
 */
#include "shop/GachaCheckPopup.h"

namespace {
// Short of these currencies the player may buy stones.
bool buysStones(int category) { return category == 1 || category == 2; }
}  // namespace

bool GachaCheckPopup::init() { return BaseGachaCheckPopup::init(kFile, {"ButtonPlay", "ButtonClose"}); }

void GachaCheckPopup::open(const GachaMasterValueEx& entry, bool multi) {
    setLabelString(kTitlePath, entry.name());
    setLabelString("ButtonPlay.Text", kPlayText);
    // The popup can be reopened, so this undoes a button that an earlier open disabled or led to
    // the stone shop.
    setButtonEnable("ButtonPlay", true);
    bindPlayButton();
    BaseGachaCheckPopup::open(entry, multi, false);
    // Asked only after the base open, which is what receives the entry and the multi flag.
    if (isEnough()) return;
    if (buysStones(entry.category())) {
        setLabelString("ButtonPlay.Text", kStoneBuyText);
        setStoneBuyButtonCallback("ButtonPlay");
    } else {
        setButtonEnable("ButtonPlay", false);
    }
}
