#include "popup/PopUpAvatarMax.h"

#include "core/SceneBase.h"
#include "popup/NoticeScreens.h"

bool PopUpAvatarMax::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "close_button"})) return false;
    setCommonButtonCallbackShort("add_button", [this](engine::Node* sender) { callbackAddButton(sender); });
    setCloseButtonCallback("close_button");
    return true;
}

void PopUpAvatarMax::callbackAddButton(engine::Node*) {
    // The switch itself does nothing once the screen has asked for a change.
    SceneBase::replaceScene(NoticeScreens::kAvatarList, SceneArgs{{"warehouse", engine::Value(false)}},
                            kTransitionAnimationLoading);
}
