/*
 * Fills and opens the exchange confirmation. init loads the layout and binds just the close
 * button; open(index) looks the item up in EventPointScheme and writes its details into the layout
 * before the popup is shown.
 */
#include "shop/PopUpPointChange.h"

#include "data/ini/ItemUtils.h"
#include "data/user/UserEvent.h"
#include "shop/EventPointScheme.h"

bool PopUpPointChange::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"add_button", "close_button"})) return false;
    setCloseButtonCallback("close_button");
    return true;
}

void PopUpPointChange::open(int index) {
    const EventPointMasterValueEx::ItemData* item = EventPointScheme::changeItem(index);
    // An index without an item opens nothing, and getIndex keeps its earlier value, -1 at first.
    if (!item) return;
    index_ = index;
    ItemUtils::SimpleLayoutData shown = ItemUtils::createSimpleLayoutData(item->item);
    if (engine::Node* place = searchChild("background.icon")) {
        // The popup can be opened repeatedly, so the previous item's icon must go first.
        place->removeAllChildren();
        if (shown.icon) addChildCenter("background.icon", shown.icon);
    }
    setLabelString("background.name_frame.name", shown.name);
    setLabelString("background.name_frame.num", EventPointScheme::countText(item->item));
    setLabelStringFromInt("background.have_frame.num", EventPointScheme::record().point());
    setLabelStringFromInt("background.need_frame.num", item->point);
    const std::string& unit = EventPointScheme::current().unit_name();
    setLabelString("background.need_frame.unit", unit);
    setLabelString("background.have_frame.unit", unit);
    CSPopup::open();
}
