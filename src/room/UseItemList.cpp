/*
 * Lays out the held item stacks as a grid: init flattens the stacks of all items into one list,
 * the number of rows follows from its size, and csbDataConvert fills a row's places from it when
 * the table asks for that row. A tapped icon leads to the detail of its item id.
 */
#include "room/UseItemList.h"

#include <string>

#include "core/SceneBase.h"
#include "data/user/UserItem.h"
#include "room/ItemDetailScene.h"
#include "ui/CSLoaderEx.h"

bool UseItemList::init() {
    if (!CSTableView::init(kCellFile, kListSize, true)) return false;
    for (const auto& [itemId, stacks] : UserItem::getInstance()->getStacks()) {
        for (const auto& [number, stack] : stacks) entries_.push_back(stack);
    }
    return true;
}

void UseItemList::reloadData() {
    CSTableView::reloadData();
    setContentOffset({0, minContainerOffset().y});
}

size_t UseItemList::numberOfCellsInTableView(engine::ui::TableView*) {
    // Rounds up so that a part-filled row counts: 13 entries give (13 + 5) / 6 = 3 rows, and none
    // give 5 / 6 = 0.
    return (entries_.size() + kIconNum - 1) / kIconNum;
}

void UseItemList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    // A layout can come back for another row, so its former icons are forgotten here and removed
    // place by place below; places past the last entry stay empty.
    icons_.forget(layout);
    for (int i = 0; i < kIconNum; ++i) {
        const std::string name = "icon_node0" + std::to_string(i + 1);
        engine::Node* place = layout->searchChild(name);
        if (!place) continue;
        place->removeAllChildren();
        // Row 2, place 3 shows entry 2 * 6 + 3 = 15, all counted from 0.
        const size_t n = index * kIconNum + static_cast<size_t>(i);
        if (n >= entries_.size()) continue;
        const UserItemValueEx& entry = entries_[n];
        UseItemIcon* icon = UseItemIcon::create(entry.getItemId());
        if (!icon) continue;
        icon->setTag(static_cast<int>(n));
        icon->setAnchor({0.5f, 0.5f});
        const int itemId = entry.getItemId();
        icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this, itemId](engine::Node* sender) { callbackIconTouch(sender, itemId); });
        icon->showNum(entry.getNum());
        layout->addChildCenter(name, icon);
        icons_.add(layout, icon);
        if (parent()) icon->setTouchArea(viewRectInWorld());
    }
}

void UseItemList::callbackIconTouch(engine::Node*, int itemId) {
    if (engine::Scene* detail = ItemDetailScene::createScene(itemId)) {
        SceneBase::pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}
