/*
 * Draws the owned skills and opens the detail of a held row. Drawing, holding and the owning
 * scene's tap all go through getData(), which turns a row index into a skill by sorting afresh. An
 * index therefore has meaning only in the present sort order, and the list has to be reloaded
 * after that order changes so that the drawn rows and the indexes agree.
 */
#include "room/EsotericList.h"

#include <vector>

#include "core/SceneBase.h"
#include "data/master/EsotericMaster.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserStatus.h"
#include "engine/ui/TableCell.h"
#include "room/EsotericDetailScene.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

bool EsotericList::init() {
    if (!CSTableView::init(kCellFile, kViewSize, true)) return false;
    // The hold is wired here and not by the scene, so it works whether or not the scene adds a tap
    // callback.
    setKeepTouchCallbackFuncForTableCell([this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) {
        callbackTouchTableCellKeep(table, cell, touch);
    }, kHoldSeconds);
    return true;
}

size_t EsotericList::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<size_t>(UserEsoteric::getOrCreate()->getValueMax());
}

// Each call copies and sorts the whole list, so a caller needing several fields should keep the
// returned row. With 5 skills, index 4 gives the last one and index 5 an empty row.
UserEsotericValueEx EsotericList::getData(size_t index) const {
    std::vector<UserEsotericValueEx> rows;
    UserEsoteric::getOrCreate()->getValueToVectorFromSortKind(rows);
    return index < rows.size() ? rows[index] : UserEsotericValueEx();
}

void EsotericList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    const UserEsotericValueEx row = getData(index);
    const EsotericMasterValueEx& master = *EsotericMaster::getOrCreate()->getValueFromPrimaryKey(row.esoteric_id());
    layout->setLabelString("background.name", master.name());
    layout->setLabelString("background.name_kana", master.name_kana());
    layout->setLabelString("background.simple_comment.text", master.simple_comment());
    layout->setLabelString("background.kind.text", master.makeKindName());
    layout->setLabelString("background.chant.text", master.makeChantName());
    master.rankIconProc(layout, "background.");
    row.levelIconProc(layout, "background.level_icon");
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    // Without a status record no row is framed.
    const bool set = status && status->getEsotericId() == row.esoteric_id();
    layout->setVisibleFromNameList({"background.frame"}, set, false);
    // The frame wins over the new mark: a skill that is both set and new shows only the frame.
    layout->setVisibleFromNameList({"background.new_icon"}, !set && row.new_flg(), false);
    if (engine::Node* background = layout->searchChild("background")) {
        // The grey reaches the row's texts and icons too, however deep they sit.
        EngineUtils::setColorAllChild(background, true);
        // White is set explicitly, so a layout that was grey before gets its normal colours back.
        background->setColor(master.isSet() ? engine::Color3{255, 255, 255} : EngineUtils::kGrayScale);
    }
}

void EsotericList::callbackTouchTableCellKeep(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    // A negative index must stop here: cast to size_t it would become a huge number.
    if (!cell || cell->idx() < 0) return;
    const int id = getData(static_cast<size_t>(cell->idx())).esoteric_id();
    // An id of 0 names no skill, so there is no detail to open.
    if (id == 0 || !SceneBase::_sceneReplaceScene) return;
    if (engine::Scene* detail = EsotericDetailScene::createScene(id)) SceneBase::pushScene(detail);
}
