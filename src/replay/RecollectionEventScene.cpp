/*
 * Runs the event replay on top of the two-level base screen. Side buttons turn the banner pages, a
 * banner tap slides in its conversations, and the return button undoes one level at a time. The
 * base's state_ decides which taps count, and the side buttons are shown only when there is more
 * than one page.
 */
#include "replay/RecollectionEventScene.h"


bool RecollectionEventScene::createLayout() {
    if (!RecollectionSceneBase::createLayout()) return false;
    // The base has just parked both buttons off screen and kept their layout positions. Several
    // pages put them back at once, without a slide; otherwise they are hidden.
    if (hasPages()) {
        for (const auto& [name, position] : buttonPositions_) {
            if (engine::Node* button = layer_->searchChild(name)) button->setPosition(position);
        }
        changeNextBackButton();
    } else {
        layer_->setVisibleFromNameList({kBackButton, kNextButton}, false, false);
    }
    if (!selectTable_ || selectTable_->numberOfCellsInTableView(selectTable_) == 0) {
        RecollectionSceneUtils::addEmptyNotice(frameNode_);
    }
    return true;
}

// Called again after each index change, so that the buttons stop at the first and last page and
// the index stays in range.
void RecollectionEventScene::changeNextBackButton() {
    if (!selectTable_) return;
    layer_->setButtonEnable(kBackButton, selectTable_->getTableIndex() > 0);
    layer_->setButtonEnable(kNextButton, selectTable_->getTableIndex() < selectTable_->getLastPage());
}

void RecollectionEventScene::turnPage(int step) {
    if (!selectTable_) return;
    selectTable_->addTableIndex(step);
    changeNextBackButton();
    closeNextBackButton();
    openNextBackButton();
    // The index has already moved, but the rows are reloaded only while the frame is away. A
    // second tap during the slide drops a pending reload, and the new one reads the latest index.
    moveTableBg(
        [this] {
            selectTable_->reloadData();
            // A new page shows its first banners, wherever the last page was scrolled to.
            selectTable_->setContentOffset({0, selectTable_->minContainerOffset().y});
        },
        kStateSelect);
}

void RecollectionEventScene::callbackNextButton() { turnPage(+1); }

void RecollectionEventScene::callbackBackButton() { turnPage(-1); }

void RecollectionEventScene::callbackTableCell(engine::ui::TableCell* cell) {
    // Only the banners at rest open a list: the page buttons must not leave for nothing.
    if (!cell || cell->idx() < 0 || state_ != kStateSelect) return;
    const auto row = static_cast<size_t>(cell->idx());
    openConversationTable(selectTable_->getConversationIds(row), selectTable_->getEventName(row));
    if (hasPages()) closeNextBackButton();
}

void RecollectionEventScene::callbackReturnButton() {
    switch (state_) {
        case kStateConversation:
            closeConversationTable();
            // openNextBackButton also makes the buttons visible, so a single-page list must not
            // reach it.
            if (hasPages()) openNextBackButton();
            break;
        case kStateSelect:
            replaceScene(SceneFactory::kRecollection, {}, kTransitionAnimationLoading);
            break;
        default:
            // Sliding: nothing.
            break;
    }
}
