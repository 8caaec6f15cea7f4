/*
 * Builds the brave episode list on first entry and keeps it for later ones. A tapped cell's index
 * is turned into a conversation id by the table, and that conversation is pushed on top of this
 * scene, so coming back runs onEnter again with the layout still in place.
 */
#include "replay/RecollectionBraveScene.h"

#include "engine/ui/TableCell.h"
#include "replay/RecollectionBraveSceneLayer.h"
#include "replay/RecollectionSceneUtils.h"
#include "story/TableRecollectionBraveConversation.h"
#include "story/TableRecollectionConversationBase.h"

void RecollectionBraveScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) createLayout();
    // A touch begun before a conversation was pushed must not stay active after the pop.
    if (table_) table_->clearActiveTouches();
}

void RecollectionBraveScene::createLayout() {
    layer_ = loadLayout(RecollectionBraveSceneLayer::create(kTitle), RecollectionSceneUtils::heading(),
                        {{"return_button", [this](engine::Node*) { callbackReturnButton(); }}}, [this] { callbackReturnButton(); });
    // With no layer nothing else is built, and the next onEnter tries again.
    if (!layer_) return;
    engine::Node* frame = layer_->searchChild("frame");
    table_ = TableRecollectionBraveConversation::create();
    scrollBar_ = RecollectionSceneUtils::addList(
        frame, table_, kTablePosition, kScrollBarOffset,
        [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) { callbackTableCell(table, cell, touch); });
    // From here on table_ is whatever placed returns, so it is checked for null before use, and a
    // missing table gets the same notice as an empty one.
    table_ = RecollectionSceneUtils::placed(table_);
    if (!table_ || table_->getConversationIds().empty()) RecollectionSceneUtils::addEmptyNotice(frame);
}

void RecollectionBraveScene::callbackTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    if (!cell || cell->idx() < 0 || !table_) return;
    // An episode not seen yet stays hidden: its row does nothing.
    const int conversationId = table_->getConversationId(static_cast<size_t>(cell->idx()));
    if (conversationId != 0) TableRecollectionConversationBase::pushConversation(conversationId);
}

void RecollectionBraveScene::callbackReturnButton() {
    replaceScene(SceneFactory::kRecollection, {}, kTransitionAnimationLoading);
}
