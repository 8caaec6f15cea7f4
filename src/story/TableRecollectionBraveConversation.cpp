/*
 * Lists the brave conversations and hides the titles of those not seen yet. init collects the ids
 * once from the master table, and a row number is an index into that list. Whether a row has been
 * seen is asked anew at each lookup or drawing, so it is not stored here.
 */
#include "story/TableRecollectionBraveConversation.h"

#include "data/master/ConversationMaster.h"
#include "story/RecollectionManager.h"
#include "story/TableRecollectionConversationBase.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

bool TableRecollectionBraveConversation::init() {
    // The ids are gathered before the base init, so the row count is already right if that call
    // asks for it.
    conversationIds_.clear();
    for (const auto& [id, row] : ConversationMaster::getOrCreate()->getValue()) {
        if (row->type() == kBraveConversationType) conversationIds_.push_back(row->conversation_id());
    }
    return CSTableView::init(kCellFile, kViewSize);
}

int TableRecollectionBraveConversation::getConversationId(size_t row) const {
    if (row >= conversationIds_.size()) return 0;
    const int id = conversationIds_[row];
    // 0 stands for an unseen row as well as one out of range, so one test covers both.
    return RecollectionManager::isSeen(id) ? id : 0;
}

void TableRecollectionBraveConversation::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= conversationIds_.size()) return;
    layout->setVisibleFromNameList({"background.text2", "background.text3", "background.text4"}, false, false);
    if (getConversationId(index) != 0) {
        layout->setLabelString("background.text1",
                               ConversationMaster::getOrCreate()->getValueFromPrimaryKey(conversationIds_[index])->title());
        // White is set explicitly, so a layout that was tinted grey before does not stay grey.
        TableRecollectionConversationBase::tintBackground(layout, engine::Color3{255, 255, 255});
    } else {
        layout->setLabelString("background.text1", kUnseenTitle);
        TableRecollectionConversationBase::tintBackground(layout, EngineUtils::kGrayScale);
    }
}
