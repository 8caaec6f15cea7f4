#include "story/TableRecollectionBraveConversation.h"

#include "data/master/ConversationMaster.h"
#include "story/RecollectionManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

bool TableRecollectionBraveConversation::init() {
    conversationIds_.clear();
    for (const auto& [id, row] : ConversationMaster::getOrCreate()->getValue()) {
        if (row->type() == kBraveConversationType) conversationIds_.push_back(row->conversation_id());
    }
    return CSTableView::init(kCellFile, kViewSize);
}

int TableRecollectionBraveConversation::getConversationId(size_t row) const {
    if (row >= conversationIds_.size()) return 0;
    const int id = conversationIds_[row];
    return RecollectionManager::isSeen(id) ? id : 0;
}

void TableRecollectionBraveConversation::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= conversationIds_.size()) return;
    layout->setVisibleFromNameList({"background.text2", "background.text3", "background.text4"}, false, false);
    engine::Node* background = layout->searchChild("background");
    if (getConversationId(index) != 0) {
        layout->setLabelString("background.text1",
                               ConversationMaster::getOrCreate()->getValueFromPrimaryKey(conversationIds_[index])->title());
        if (background) background->setColor(engine::Color3{255, 255, 255});
    } else {
        layout->setLabelString("background.text1", kUnseenTitle);
        if (background) background->setColor(EngineUtils::kGrayScale);
    }
}
