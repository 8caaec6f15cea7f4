/*
 * Shows the stone packs in a scrolling table inside the panel, with one close callback shared by
 * the button and the back key. The table builds the rows and passes the cover layer on to them, so
 * that layer must outlive the popup.
 */
#include "battle/view/PopupStore.h"

#include "battle/view/PopupStoreTableView.h"
#include "ui/ScrollBar.h"

PopupStore* PopupStore::create(const DataSetList& packs, Callback close, engine::Node* coverLayer) {
    return engine::createObject<PopupStore>(packs, std::move(close), coverLayer);
}

PopupStore::~PopupStore() = default;

bool PopupStore::init(const DataSetList& packs, Callback close, engine::Node* coverLayer) {
    if (packs.empty() || !close) return false;
    if (!CSPopup::init(kLayout, kPanel, {kCloseButton})) return false;
    closeFunc_ = std::move(close);
    setCommonButtonCallbackShort(kCloseButton, [this](engine::Node*) { closeAndRun(&closeFunc_); });
    table_ = PopupStoreTableView::create(packs, coverLayer);
    if (!table_ || !panel()) return false;
    // Must follow create, since the table's own init puts it at (0, 0).
    table_->setPosition(kTableX, kTableY);
    panel()->addChild(table_);
    // The scroll bar is optional: without it the store still opens.
    if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, kScrollBarMargin)) {
        bar->setPositionX(bar->positionX() + kScrollBarShift);
        panel()->addChild(bar);
    }
    return true;
}

void PopupStore::open() {
    CSPopup::open();
    _escapeKeyCallback = [this] { closeAndRun(&closeFunc_); };
}
