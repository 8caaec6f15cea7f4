/*
 * Fills the sewing question once, at creation: the same ticket icon for cost and stock, and the
 * number held. A popup kept across a sewing would still show the old number.
 */
#include "room/PopUpSewingConf.h"

#include "core/PHPDefine.h"
#include "data/ini/ItemUtils.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserItem.h"

bool PopUpSewingConf::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "cancel_button"})) return false;
    setCloseButtonCallback("cancel_button");
    const int ticket = TicketItemIdIni::getOrCreate()->getSewingId();
    const std::string mini = ItemUtils::makeMiniIconPath(PHPDefine::kItemUtilKindItem, ticket);
    replaceSprite("background.use_data.icon", mini);
    replaceSprite("background.have_data.icon", mini);
    const UserItem* items = UserItem::getInstance();
    if (items->isHave(ticket)) {
        setLabelStringFromInt("background.have_data.point", items->getValueFromPrimaryKey(ticket)->getNum());
    } else {
        setLabelStringFromInt("background.have_data.point", 0);
        // Without a ticket the popup still opens with 0, but cannot be confirmed.
        setButtonEnable("add_button", false);
    }
    return true;
}
