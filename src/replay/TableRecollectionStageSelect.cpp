/*
 * Lists the replayable stages of one area and draws each with icon and name. init reads the area
 * id from StoryManager, so that id has to be set before the table is created; a later change does
 * not reach the list. stageIds_ gives the row order, while conversationIds_ holds the
 * conversations by stage id.
 */
#include "replay/TableRecollectionStageSelect.h"

#include "data/master/AreaMaster.h"
#include "data/master/StageMaster.h"
#include "engine/Sprite.h"
#include "quest/StoryManager.h"
#include "story/RecollectionManager.h"
#include "ui/CSLoaderEx.h"

bool TableRecollectionStageSelect::init() {
    const AreaMasterValueEx* area = AreaMaster::getOrCreate()->getValueFromPrimaryKey(StoryManager::getOrCreate()->getAreaId());
    conversationIds_ =
        RecollectionManager::getOrCreate()->getConversationData(area->stage_id_list(), area->opening_conversation_id());
    // Walks the area's own list rather than the map, which would sort the stages by id.
    for (int stageId : area->stage_id_list()) {
        if (conversationIds_.count(stageId) != 0) stageIds_.push_back(stageId);
    }
    cellCount_ = stageIds_.size();
    return CSTableView::init(kCellFile, kViewSize);
}

std::string TableRecollectionStageSelect::getStageName(size_t row) const {
    return StageMaster::getOrCreate()->getValueFromPrimaryKey(getStageId(row))->name();
}

std::vector<int> TableRecollectionStageSelect::getConversationIds(size_t row) const {
    // Looks up with find because a missing stage must yield an empty list and the const map cannot
    // insert one.
    auto it = conversationIds_.find(getStageId(row));
    return it == conversationIds_.end() ? std::vector<int>{} : it->second;
}

void TableRecollectionStageSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= stageIds_.size()) return;
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageIds_[index]);
    layout->setVisibleFromNameList({"background.text1", "background.text2", "background.text3"}, false, false);
    layout->setVisibleFromNameList({"background.text4"}, true, false);
    layout->setLabelString("background.text4", stage->name());
    engine::Node* place = layout->searchChild("background.stage_icon_node");
    if (!place) return;
    // Removes the icon of the row drawn here before; otherwise icons would pile up on the node.
    place->removeAllChildren();
    if (engine::Sprite* icon = engine::Sprite::create(stage->getIconPath())) {
        const float width = icon->contentSize().width;
        // An icon 158 wide is scaled by 79 / 158 = 0.5.
        if (width > 0) icon->setScale(kIconWidth / width);
        place->addChild(icon);
    }
}
