/*
 * Passes the popup's current choice to UserAvatar as its sort kind, both at creation and whenever
 * a choice is applied. The popup keeps no order of its own; grids read it from that shared table.
 */
#include "room/PopUpAvatarSort.h"

#include "data/user/UserAvatar.h"

const std::vector<std::string>& PopUpAvatarSort::buttonNames() {
    static const std::vector<std::string> names = {"kind_button",  "magic_button",    "chant_button", "inte_button",
                                                   "skill_button", "get_date_button", "set_button"};
    return names;
}

PopUpAvatarSort* PopUpAvatarSort::createOn(engine::Node* screen, std::function<void()> sortEnd) {
    PopUpAvatarSort* popup = create();
    if (!popup || !screen) return popup;
    screen->addChild(popup, 100);
    // Set after create, so a choice restored during creation does not run sortEnd; only later ones
    // do.
    popup->setCallbackSortEnd([sortEnd = std::move(sortEnd)](engine::Node*) {
        if (sortEnd) sortEnd();
    });
    return popup;
}

bool PopUpAvatarSort::init() {
    // A saved choice is applied inside the base's init already.
    if (!CSSortPopUp::init(kFile, buttonNames(), kRoot, kSaveFileUuid)) return false;
    UserAvatar::getOrCreate()->setSortKindFromString(getNowChoice());
    return true;
}

void PopUpAvatarSort::callbackAddButton(engine::Node*) { UserAvatar::getOrCreate()->setSortKindFromString(getNowChoice()); }
