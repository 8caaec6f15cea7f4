/*
 * Asks for confirmation before an avatar default ticket is used. init wires the buttons; setLayout
 * then fills in the avatar and the ticket count, and has to be called before the popup tells the
 * player anything.
 */
#include "room/PopUpAvatarDefaultConf.h"

#include "core/PHPDefine.h"
#include "data/ini/ItemUtils.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserItem.h"
#include "engine/Sprite.h"

bool PopUpAvatarDefaultConf::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "cancel_button"})) return false;
    setCloseButtonCallback("cancel_button");
    return true;
}

void PopUpAvatarDefaultConf::setLayout(int avatarId) {
    // avatarId must have a record in AvatarMaster, as the result is dereferenced at once.
    const AvatarMasterValueEx& avatar = *AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId);
    setLabelString("background.avatar_name", avatar.name());
    if (engine::Node* place = searchChild("background.avatar_icon")) {
        // Clears the former icon, so that a second call does not stack one on another.
        place->removeAllChildren();
        if (engine::Sprite* icon = engine::Sprite::create(avatar.makeIconImagePath())) addChildCenter("background.avatar_icon", icon);
    }
    const int ticket = TicketItemIdIni::getOrCreate()->getAvatarDefaultId();
    const UserItem* items = UserItem::getInstance();
    int held = 0;
    if (items->isHave(ticket)) {
        held = items->getValueFromPrimaryKey(ticket)->getNum();
    } else {
        // With no ticket the count shown stays 0 and the confirming button is switched off.
        setButtonEnable("add_button", false);
    }
    const std::string mini = ItemUtils::makeMiniIconPath(PHPDefine::kItemUtilKindItem, ticket);
    replaceSprite("background.use_data.icon", mini);
    replaceSprite("background.have_data.icon", mini);
    setLabelStringFromInt("background.have_data.point", held);
}
