/*
 * Chooses the means of payment each time it opens, so the ticket and stone counts are fresh. init
 * only wires the buttons; open shows one of the three paying or shop buttons and hides the other
 * two.
 */
#include "room/PopUpMainCharacterForgetConf.h"

#include "data/ini/ItemUtils.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"

bool PopUpMainCharacterForgetConf::init() {
    if (!CSPopup::init(kFile, "background", {"item_button", "cancel_button", "stone_button", "shop_button"})) return false;
    setCloseButtonCallback("cancel_button");
    setStoneBuyButtonCallback("shop_button");
    return true;
}

void PopUpMainCharacterForgetConf::open() {
    const int ticket = TicketItemIdIni::getOrCreate()->getStatusResetId();
    UserItem* items = UserItem::getInstance();
    int held = 0;
    // A ticket id of 0 counts as no ticket and falls through to stones.
    if (ticket != 0 && items->isHave(ticket)) {
        held = items->getValueFromPrimaryKey(ticket)->getNum();
        setVisibleFromNameList({"item_button"}, true, true);
        setVisibleFromNameList({"stone_button", "shop_button"}, false, true);
        const std::string icon = ItemUtils::makeMiniIconPath(PHPDefine::kItemUtilKindItem, ticket);
        replaceImage("background.use_data.icon", icon);
        replaceImage("background.have_data.icon", icon);
    } else {
        const UserDataValueEx* data = UserData::getInstance()->getValue();
        // From here held counts stones, not tickets: 5 shows "stone_button" with 5, while 0 shows
        // "shop_button" with 0. A missing user record counts as 0.
        held = data ? data->getRealMoneyPoint() : 0;
        setVisibleFromNameList({"item_button"}, false, true);
        setVisibleFromNameList({"stone_button"}, held > 0, true);
        setVisibleFromNameList({"shop_button"}, held <= 0, true);
    }
    setLabelStringFromInt("background.have_data.num", held);
    setButtonEnable("stone_button", held > 0);
    setButtonEnable("item_button", held > 0);
    CSPopup::open();
}
