/*
 * Confirms that the player really declines to continue. Decide runs the callback given at
 * creation, while cancel and the back key run the one from setCloseFunc. That one is looked up by
 * address when needed, so it can be set after init.
 */
#include "battle/view/PopupContinueDenial.h"

PopupContinueDenial* PopupContinueDenial::create(Callback decide) {
    return engine::createObject<PopupContinueDenial>(std::move(decide));
}

PopupContinueDenial::~PopupContinueDenial() = default;

bool PopupContinueDenial::init(Callback decide) {
    if (!CSPopup::init(kLayout, kPanel, {kDecideButton, kCancelButton})) return false;
    decideFunc_ = std::move(decide);
    setCommonButtonCallbackShort(kDecideButton, [this](engine::Node*) { closeAndRun(&decideFunc_); });
    setCommonButtonCallbackShort(kCancelButton, [this](engine::Node*) { closeAndRun(&closeFunc_); });
    return true;
}

void PopupContinueDenial::open() {
    CSPopup::open();
    _escapeKeyCallback = [this] { closeAndRun(&closeFunc_); };
}
