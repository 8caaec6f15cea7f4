#include "room/LandItemListLayout.h"

#include "ui/CSLoaderEx.h"
#include "ui/CSTableView.h"
#include "ui/ScrollBar.h"

ScrollBar* LandItemListLayout::addList(CSLoaderEx* layout, CSTableView* list, float margin) {
    if (!layout || !list) return nullptr;
    list->setAnchor({0.5f, 0.5f});
    list->setAnchorIgnoredForPosition(false);
    layout->addChildCenter("list_frame.node", list);
    engine::Node* holder = list->parent();
    if (!holder) return nullptr;
    ScrollBar* bar = ScrollBar::create(list, ScrollBar::kImagePathDefault, true, margin);
    if (bar) holder->addChild(bar);
    return bar;
}
