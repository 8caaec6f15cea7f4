/*
 * Wires the three buttons of the full-box popup. The shop and character buttons replace the whole
 * scene through SceneBase, with the target and its arguments given by name, while the third only
 * closes the popup.
 */
#include "popup/CharaOverPopup.h"

#include "core/SceneBase.h"
#include "popup/NoticeScreens.h"

bool CharaOverPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"ShopButton", "CharaButton", "CloseButton"})) return false;
    setCommonButtonCallbackShort("ShopButton", [this](engine::Node* sender) { callbackShopButton(sender); });
    setCommonButtonCallbackShort("CharaButton", [this](engine::Node* sender) { callbackCharaButton(sender); });
    // The close button and the back key close it.
    setCloseButtonCallback("CloseButton");
    return true;
}

void CharaOverPopup::callbackShopButton(engine::Node*) {
    // View 4 opens the home scene at its store view.
    SceneBase::replaceScene(NoticeScreens::kHome, SceneArgs{{"view", engine::Value(4)}}, kTransitionAnimationLoading);
}

void CharaOverPopup::callbackCharaButton(engine::Node*) {
    SceneBase::replaceScene(NoticeScreens::kCharaList, SceneArgs{{"mode", engine::Value(0)}, {"limit", engine::Value(0)}},
                            kTransitionAnimationLoading);
}
