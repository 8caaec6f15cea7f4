/*
 * Lets a draw be paid with one of three tickets. Button i stands for ticketItemId(i) throughout:
 * open uses that id to decide whether the button is on, and a press passes the same id to the base
 * class's play handler.
 */
#include "shop/GachaCheckStonePopup.h"

#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserItem.h"

bool GachaCheckStonePopup::init() {
    if (!BaseGachaCheckPopup::init(kFile, {"ButtonPlay01", "ButtonPlay02", "ButtonPlay03", "ButtonClose"})) return false;
    for (int i = 0; i < 3; ++i) {
        // The ids are read at the press: the rule tables may load after the popup is made.
        setCommonButtonCallbackShort(kTicketButtons[i],
                                     [this, i](engine::Node* sender) { callbackPlayButton(sender, ticketItemId(i)); });
    }
    return true;
}

// Buttons 0 and 1 map to the first two tickets, and any other index gives the third, so callers
// keep to 0 to 2.
int GachaCheckStonePopup::ticketItemId(int button) {
    const TicketItemIdIni* tickets = TicketItemIdIni::getOrCreate();
    switch (button) {
        case 0:
            return tickets->getGachaStone1();
        case 1:
            return tickets->getGachaStone2();
        default:
            return tickets->getGachaStone3();
    }
}

void GachaCheckStonePopup::open(const GachaMasterValueEx& entry, bool multi) {
    // Checked anew on each open, because the tickets held can change between two openings of the
    // same popup.
    for (int i = 0; i < 3; ++i) setButtonEnable(kTicketButtons[i], UserItem::getOrCreate()->isHave(ticketItemId(i)));
    setLabelString(kTitlePath, entry.name());
    BaseGachaCheckPopup::open(entry, multi, true);
}
