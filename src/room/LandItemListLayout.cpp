/*
 * Fills the count frame and places the grid for screens that share one layout. The methods keep no
 * state, and a null layout makes each of them do nothing.
 */
#include "room/LandItemListLayout.h"

#include "ui/CSLoaderEx.h"
#include "ui/CSTableView.h"
#include "ui/ScrollBar.h"

void LandItemListLayout::showTotal(CSLoaderEx* layout, const std::string& title, int total) {
    if (!layout) return;
    layout->setLabelString("info_frame.title", title);
    layout->setLabelStringFromInt("info_frame.max", total);
    // showCount turns the same two nodes on again, so a screen may switch between the two forms on
    // one layout.
    layout->setVisibleFromNameList({"info_frame.now", "info_frame.text"}, false, false);
}

void LandItemListLayout::showCount(CSLoaderEx* layout, const std::string& title, int now, int max) {
    if (!layout) return;
    layout->setLabelString("info_frame.title", title);
    layout->setLabelStringFromInt("info_frame.now", now);
    layout->setLabelStringFromInt("info_frame.max", max);
    layout->setVisibleFromNameList({"info_frame.now", "info_frame.text"}, true, false);
}

ScrollBar* LandItemListLayout::addList(CSLoaderEx* layout, CSTableView* list, float margin) {
    if (!layout || !list) return nullptr;
    list->setAnchor({0.5f, 0.5f});
    list->setAnchorIgnoredForPosition(false);
    layout->addChildCenter("list_frame.node", list);
    // The bar goes beside the grid, under the same parent, so the grid must be placed first. A
    // grid left without a parent gets no bar and the caller gets null.
    engine::Node* holder = list->parent();
    if (!holder) return nullptr;
    ScrollBar* bar = ScrollBar::create(list, ScrollBar::kImagePathDefault, true, margin);
    if (bar) holder->addChild(bar);
    return bar;
}
