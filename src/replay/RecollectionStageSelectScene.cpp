/*
 * Replays one area's stages on the two-level base screen. A tapped stage sets selectedIndex_ and
 * slides in its conversations; the side buttons then step that index and swap the conversation
 * list without going back to the stages. Returning from the conversations shows the stages again,
 * and returning from the stages leads to the area selection.
 */
#include "replay/RecollectionStageSelectScene.h"

#include "core/SceneFactory.h"
#include "quest/StoryManager.h"

bool RecollectionStageSelectScene::createLayout() {
    if (!RecollectionSceneBase::createLayout()) return false;
    if (!selectTable_ || selectTable_->getStageIds().empty()) RecollectionSceneUtils::addEmptyNotice(frameNode_);
    return true;
}

void RecollectionStageSelectScene::callbackTableCell(engine::ui::TableCell* cell) {
    // Only the list at rest opens a stage: the side buttons must not come for nothing.
    if (!cell || cell->idx() < 0 || state_ != kStateSelect) return;
    selectedIndex_ = static_cast<int>(cell->idx());
    openConversationTable(selectTable_->getConversationIds(static_cast<size_t>(selectedIndex_)),
                          selectTable_->getStageName(static_cast<size_t>(selectedIndex_)));
    // The buttons wait one move duration and then slide in for another, so they arrive together
    // with the frame, 0.4 seconds after the tap.
    openNextBackButton();
    changeNextBackButtonState();
}

void RecollectionStageSelectScene::changeNextBackButtonState() {
    // The count is made signed so that an empty list gives 0 - 1 = -1 and disables the next
    // button; unsigned, it would wrap around. With 3 stages, index 0 allows only next and index 2
    // only back.
    const int stages = selectTable_ ? static_cast<int>(selectTable_->getStageIds().size()) : 0;
    layer_->setButtonEnable(kBackButton, selectedIndex_ > 0);
    layer_->setButtonEnable(kNextButton, selectedIndex_ < stages - 1);
}

void RecollectionStageSelectScene::changeConversationTable(int step) {
    if (!selectTable_) return;
    // No range check is made here: the button states set from the previous index keep the step
    // within the stages.
    selectedIndex_ += step;
    changeNextBackButtonState();
    closeNextBackButton();
    openNextBackButton();
    const auto row = static_cast<size_t>(selectedIndex_);
    const std::vector<int> ids = selectTable_->getConversationIds(row);
    const std::string name = selectTable_->getStageName(row);
    moveTableBg(
        [this, ids, name] {
            removeConversationTable();
            addConversationTable(ids);
            changeTitle(name);
        },
        kStateConversation);
}

void RecollectionStageSelectScene::callbackNextButton() { changeConversationTable(+1); }

void RecollectionStageSelectScene::callbackBackButton() { changeConversationTable(-1); }

void RecollectionStageSelectScene::callbackReturnButton() {
    switch (state_) {
        case kStateConversation:
            closeConversationTable();
            closeNextBackButton();
            break;
        case kStateSelect:
            // The area is set back to 0 before the area selection opens.
            StoryManager::getOrCreate()->setAreaId(0);
            replaceScene(SceneFactory::kAreaSelect, {}, kTransitionAnimationLoading);
            break;
        default:
            // Sliding: nothing.
            break;
    }
}
