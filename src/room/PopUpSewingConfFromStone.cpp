/*
 * Offers stones as payment for a sewing, with the count read once at creation; a missing user
 * record counts as 0 stones.
 */
#include "room/PopUpSewingConfFromStone.h"

#include "data/user/UserData.h"

bool PopUpSewingConfFromStone::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "cancel_button", "shop_button"})) return false;
    setCloseButtonCallback("cancel_button");
    setStoneBuyButtonCallback("shop_button");
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    const int stones = record ? record->getRealMoneyPoint() : 0;
    // Names the button to hide, so only one of the two remains.
    setVisibleFromNameList({stones != 0 ? "shop_button" : "add_button"}, false, true);
    setLabelStringFromInt("background.have_data.point", stones);
    return true;
}
