/*
 * Shows what AvatarSellManager currently holds as selected. open reads the selection again each
 * time, so one popup can serve several sales.
 */
#include "room/PopUpAvatarSellConf.h"

#include <string>
#include <vector>

#include "room/AvatarSellManager.h"
#include "ui/AvatarIcon.h"

bool PopUpAvatarSellConf::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "cancel_button"})) return false;
    setCloseButtonCallback("cancel_button");
    return true;
}

void PopUpAvatarSellConf::open() {
    const AvatarSellManager* selection = AvatarSellManager::getOrCreate();
    setLabelStringFromInt("background.game_money.point", selection->getTotalSellMoney());
    setLabelStringFromInt("background.ring.point", selection->getTotalRing());
    const std::vector<int> chosen = selection->getSelectList();
    for (int i = 1; i <= selection->getSellSelectMax(); ++i) {
        const std::string path = "background.icon" + std::to_string(i);
        engine::Node* place = searchChild(path);
        if (!place) continue;
        place->removeAllChildren();
        // Slots count from 1 and the list from 0. With 3 avatars chosen, slots 1 to 3 get icons;
        // later ones stop here, after the clearing above has removed what an earlier opening left.
        if (i > static_cast<int>(chosen.size())) continue;
        if (AvatarIcon* icon = AvatarIcon::createFromUserUniqueId(chosen[i - 1], false)) addChildCenter(path, icon);
    }
    CSPopup::open();
}
