/*
 * Shows what an attempt did by setting the old level and attack, passed in by the check popup,
 * beside the piece's present row. It keeps the piece's u_id and the check popup so that the
 * refining button can start the next attempt there.
 */
#include "equipment/RefiningResultPopup.h"

#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipment.h"
#include "equipment/RefiningCheckPopup.h"
#include "equipment/Workshop.h"

bool RefiningResultPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"RefiningButton", "CloseButton"})) return false;
    setCommonButtonCallbackShort("RefiningButton", [this](engine::Node*) { callbackButtonRefining(); });
    setCommonButtonCallbackShort("CloseButton", [this](engine::Node*) { callbackButtonClose(); });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void RefiningResultPopup::open(int uId, int oldLv, int oldAttack, bool success, RefiningCheckPopup* checkPopup) {
    uId_ = uId;
    checkPopup_ = checkPopup;
    const UserEquipmentValueEx row = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId);
    const EquipmentMasterValueEx* master = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(row.equipment_id());
    setVisibleFromNameList({"PopupFrame.SuccessText"}, success, false);
    setVisibleFromNameList({"PopupFrame.FailureText"}, !success, false);
    Workshop::showMaskedPicture(this, "PopupFrame.EquipFrame.ImageNode", row.equipment_id(), kMaskImage);
    setLabelString("PopupFrame.EquipNameText", master->name() + "の");
    // A rarity outside 1 to 3 falls back to icon 1. The loop sets all three icons, so the one from
    // the previous opening is hidden.
    const int shown = master->rarity() >= 1 && master->rarity() <= 3 ? master->rarity() : 1;
    for (int r = 1; r <= 3; ++r) {
        // The layout spells these so.
        setVisibleFromNameList({"PopupFrame.EquipFrame.Realityicon0" + std::to_string(r)}, r == shown, false);
    }
    setLabelStringFromInt("PopupFrame.RefiningFrame.OldRefiningText", oldLv);
    setLabelStringFromInt("PopupFrame.RefiningFrame.NewRefiningText", row.lv());
    setLabelStringFromInt("PopupFrame.AtkFrame.OldAtkText", oldAttack);
    setLabelStringFromInt("PopupFrame.AtkFrame.NewAtkText", row.total_attack());
    // A piece that has reached the top level cannot be sent to another check from here.
    setButtonEnable("RefiningButton", row.lv() < Workshop::kRefiningMax);
    CSPopup::open();
}

void RefiningResultPopup::callbackButtonRefining() {
    // The check copies the row anew, so the level just reached becomes the next attempt's starting
    // level: after 4 to 5, the next check shows 5 to 6.
    if (checkPopup_) checkPopup_->open(uId_);
    close();
}

void RefiningResultPopup::callbackButtonClose() { close(); }
