/*
 * Lists the clear rewards of one continent's stages: init stores the stage ids, and csbDataConvert
 * looks up the stage and its area by cell index and writes them into the cell.
 */
#include "quest/TableClearReward.h"

#include "data/ini/ItemUtils.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/StageMaster.h"
#include "ui/CSLoaderEx.h"

bool TableClearReward::init(int continentId) {
    stageIds_ = ContinentMaster::getOrCreate()->getValueFromPrimaryKey(continentId)->getClearRewardStageIds();
    return CSTableView::init(kCellFile, kViewSize);
}

void TableClearReward::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= stageIds_.size()) return;
    const int stageId = stageIds_[index];
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    // The icon node is emptied first, so a reused cell does not keep an earlier stage's reward
    // beneath the new one.
    if (engine::Node* place = layout->searchChild("background.icon_node")) place->removeAllChildren();
    ItemUtils::setClearRewardLayout(layout, *stage, "background.icon_node", "background.detail.name", "background.detail.comment");
    AreaMaster* areas = AreaMaster::getOrCreate();
    layout->setLabelString("background.area_name", areas->getValueFromPrimaryKey(areas->getAreaIdFromStageId(stageId))->name());
    layout->setVisibleFromNameList({"background.clear_icon"}, stage->isClear(), false);
}
