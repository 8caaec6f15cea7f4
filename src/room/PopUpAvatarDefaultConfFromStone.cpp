/*
 * Offers stones as payment in place of the ticket, with all its content written once at creation,
 * so the stone count shown is the one held at that moment.
 */
#include "room/PopUpAvatarDefaultConfFromStone.h"

#include "data/ini/TicketItemIdIni.h"
#include "data/master/ItemMaster.h"
#include "data/user/UserData.h"

bool PopUpAvatarDefaultConfFromStone::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "shop_button", "cancel_button"})) return false;
    setStoneBuyButtonCallback("shop_button");
    setCloseButtonCallback("cancel_button");
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    const int stones = record ? record->getRealMoneyPoint() : 0;
    // Names the button to hide: 5 stones hide "shop_button" and leave "add_button", 0 stones do
    // the reverse.
    setVisibleFromNameList({stones > 0 ? "shop_button" : "add_button"}, false, true);
    setLabelStringFromInt("background.have_data.point", stones);
    const std::string& ticket =
        ItemMaster::getOrCreate()->getValueFromPrimaryKey(TicketItemIdIni::getOrCreate()->getAvatarDefaultId())->name();
    setLabelString("background.item_name", ticket + "か");
    setLabelString("background.title", ticket + "不足");
    return true;
}
