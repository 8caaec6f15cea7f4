/*
 * Shows the piece a finished craft gave and offers three ways on. init ties the buttons and the
 * escape key to the handlers, and open sets the icon and the name before the popup appears. The
 * status button pushes a scene over the current one, whereas the equip button replaces it.
 */
#include "equipment/MakeResultPopup.h"

#include "character/CharacterListScene.h"
#include "core/SceneBase.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipment.h"
#include "equipment/EquipDetailScene.h"
#include "ui/EquipIcon.h"

bool MakeResultPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"StatusButton", "EquipButton", "CloseButton"})) return false;
    setCommonButtonCallbackShortFromNameList({
        {"StatusButton", [this](engine::Node*) { callbackButtonStatus(); }},
        {"EquipButton", [this](engine::Node*) { callbackButtonEquip(); }},
        {"CloseButton", [this](engine::Node*) { callbackButtonClose(); }},
    });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void MakeResultPopup::open(int equipmentId) {
    // Removes the icon of an earlier result, since the popup can be opened again for another
    // craft.
    if (engine::Node* place = searchChild("PopupFrame.IconFrame.IconNode")) place->removeAllChildren();
    if (EquipIcon* icon = EquipIcon::create(equipmentId, false, 0)) addChildCenter("PopupFrame.IconFrame.IconNode", icon);
    setLabelString("PopupFrame.NameText", EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipmentId)->name());
    CSPopup::open();
}

void MakeResultPopup::callbackButtonStatus() {
    // The detail is opened by the created UID kept in UserEquipment and not by the equipment id
    // given to open, which names a kind of piece and not the player's own copy.
    if (engine::Scene* detail = EquipDetailScene::createScene(UserEquipment::getOrCreate()->getCreatedUID())) {
        SceneBase::pushSwitchScene(detail, kTransitionAnimationLoading);
    }
    // Closes even if the detail scene could not be created; after a push, the player comes back to
    // a screen without the popup.
    close();
}

void MakeResultPopup::callbackButtonEquip() {
    if (engine::Scene* box = CharacterListScene::createScene(CharacterListScene::kShowModeEquipment, 0, {}, {})) {
        // No close is needed when this succeeds, because the scene that holds the popup is itself
        // replaced.
        SceneBase::replaceScene(box, kTransitionAnimationLoading);
    }
}

void MakeResultPopup::callbackButtonClose() { close(); }
