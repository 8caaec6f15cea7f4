/*
 * Lists the exchange items the player has not used up and colours each by whether it can be taken
 * now. takeItems builds two parallel lists, the items and their exchange indexes, which
 * csbDataConvert reads by row; init and reloadItems both go through it.
 */
#include "shop/TableEventPointChangeSelect.h"

#include "data/user/UserEvent.h"
#include "shop/EventPointScheme.h"
#include "ui/CSLoaderEx.h"

namespace {

const engine::Color4 kBlack{0, 0, 0, 255};
const engine::Color4 kRed{255, 0, 0, 255};

}  // namespace

bool TableEventPointChangeSelect::init() {
    takeItems();
    return CSTableView::init(kCellFile, kViewSize);
}

void TableEventPointChangeSelect::takeItems() {
    items_.clear();
    indexes_.clear();
    const EventPointMasterValueEx& scheme = EventPointScheme::current();
    const UserEventValueEx& record = EventPointScheme::record();
    const auto& limits = scheme.changeItemCountList();
    const auto& items = scheme.changeItemList();
    for (size_t i = 0; i < items.size(); ++i) {
        // An item without an entry in the limits gets a limit of 0.
        const int limit = i < limits.size() ? limits[i] : 0;
        if (record.isPointChangeItemUsedUp(static_cast<int>(i), limit)) continue;
        items_.push_back(items[i]);
        // Keeps the item's place in the full list: with item 1 of three used up, indexes_ is {0,
        // 2}, so row 1 asks the record about exchange 2.
        indexes_.push_back(static_cast<int>(i));
    }
    cellCount_ = items_.size();
}

void TableEventPointChangeSelect::reloadItems() {
    takeItems();
    reloadData();
}

void TableEventPointChangeSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= items_.size()) return;
    const int exchange = indexes_[index];
    EventPointScheme::setItemRow(layout, items_[index], static_cast<size_t>(exchange));
    const bool takeable = EventPointScheme::record().isPointChangeItem(exchange);
    layout->setLabelColor("button.point_frame.point", takeable ? kBlack : kRed);
    EventPointScheme::setGrey(layout, "button", !takeable);
}
