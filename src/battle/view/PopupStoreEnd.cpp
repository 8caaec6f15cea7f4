/*
 * Reports the stones added by a purchase; OK and the back key both close it and run the same
 * callback.
 */
#include "battle/view/PopupStoreEnd.h"

PopupStoreEnd* PopupStoreEnd::create(int stones, Callback close) {
    return engine::createObject<PopupStoreEnd>(stones, std::move(close));
}

PopupStoreEnd::~PopupStoreEnd() = default;

bool PopupStoreEnd::init(int stones, Callback close) {
    // Checked before the layout loads, so a count of 0 or less never produces a popup.
    if (stones <= 0) return false;
    if (!CSPopup::init(kLayout, kPanel, {kOkButton})) return false;
    setLabelStringFromInt(kStonesLabel, stones);
    closeFunc_ = std::move(close);
    setCommonButtonCallbackShort(kOkButton, [this](engine::Node*) { closeAndRun(&closeFunc_); });
    return true;
}

void PopupStoreEnd::open() {
    CSPopup::open();
    _escapeKeyCallback = [this] { closeAndRun(&closeFunc_); };
}
