/*
 * Builds the popup from its layout file and wires its two buttons: add_button replaces the scene
 * with the equipment list, passing mode and restriction as 0, while close_button gets the base's
 * close handling.
 */
#include "popup/PopUpEquipmentMax.h"

#include "core/SceneBase.h"
#include "popup/NoticeScreens.h"

bool PopUpEquipmentMax::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "close_button"})) return false;
    setCommonButtonCallbackShort("add_button", [this](engine::Node* sender) { callbackAddButton(sender); });
    setCloseButtonCallback("close_button");
    return true;
}

void PopUpEquipmentMax::callbackAddButton(engine::Node*) {
    SceneBase::replaceScene(NoticeScreens::kEquipList,
                            SceneArgs{{"mode", engine::Value(0)}, {"restriction", engine::Value(0)}},
                            kTransitionAnimationLoading);
}
