/*
 * Shows a continent's clear rewards as a table with its scroll bar; setLayout can be called again
 * for another continent, as it takes the old pair down before building a new one.
 */
#include "quest/PopUpClearReward.h"

#include "data/master/ContinentMaster.h"
#include "quest/TableClearReward.h"
#include "ui/ScrollBar.h"

bool PopUpClearReward::init(int continentId) {
    if (!initQuestPopup("PopUpClearReward", {"close_button"})) return false;
    setCloseButtonCallback("close_button");
    setLayout(continentId);
    return true;
}

void PopUpClearReward::setLayout(int continentId) {
    setLabelString("background.title",
                   ContinentMaster::getOrCreate()->getValueFromPrimaryKey(continentId)->name() + kTitleSuffix);
    engine::Node* background = searchChild(kPanel);
    if (!background) return;
    if (table_) table_->removeFromParent();
    if (scrollBar_) scrollBar_->removeFromParent();
    // Both pointers are cleared before the new table is made, so a failed create leaves null and
    // not a pointer to a removed node.
    table_ = nullptr;
    scrollBar_ = nullptr;
    table_ = TableClearReward::create(continentId);
    if (!table_) return;
    table_->setPosition(kTablePosition);
    background->addChild(table_);
    scrollBar_ = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0);
    if (scrollBar_) background->addChild(scrollBar_);
}
