/*
 * Loads a two-button popup from the layout file its caller names, then hands each caller's
 * callback to the button it belongs to.
 */
#include "tutorial/TutorialConfirmPopup.h"

bool TutorialConfirmPopup::init(const std::string& layoutFile) {
    return CSPopup::init(layoutFile, "Popup", {kSkipButton, kCloseButton});
}

void TutorialConfirmPopup::setOnPushedSkipButton(CSLoaderEx::Callback callback) {
    setCommonButtonCallbackShort(kSkipButton, std::move(callback));
}

void TutorialConfirmPopup::setOnPushedCloseButton(CSLoaderEx::Callback callback) {
    setCommonButtonCallbackShort(kCloseButton, std::move(callback));
}
