/*
 * Shows the degrees of the kind given at creation and opens one of two popups on a tap, depending
 * on ownership. The table and the setting popup report back through callbacks into this screen,
 * which passes on the degree id or reloads the table.
 */
#include "document/DegreeListScene.h"

#include "document/DegreeConditionPopup.h"
#include "document/DegreeSettingPopup.h"
#include "document/DegreeTable.h"
#include "document/DocumentScreenNames.h"
#include "document/RecordLayout.h"
#include "ui/CSLoaderEx.h"

bool DegreeListScene::init(int kind) {
    if (!SceneBase::init()) return false;
    kind_ = kind;
    setSceneLoadState(&DegreeListScene::sceneLoadStateLayout);
    return true;
}

bool DegreeListScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = RecordLayout::load(this, kFile, [this] { callbackReturn(nullptr); });
    if (!layout_) return true;
    // Popups go on the screen, not the layout, with a raised z-order. Either may be null, so taps
    // check them.
    if ((conditionPopup_ = DegreeConditionPopup::create())) addChild(conditionPopup_, kPopupZOrder);
    if ((settingPopup_ = DegreeSettingPopup::create([this] { callbackClose(); }))) addChild(settingPopup_, kPopupZOrder);
    table_ = DegreeTable::create(kind_, [this](int degreeId) { callbackCell(degreeId); });
    if (table_) {
        table_->reloadData();
        if (RecordLayout::addList(layout_, "frame.list_node", table_)) RecordLayout::addScrollBar(table_, true, 3);
    }
    return true;
}

void DegreeListScene::callbackReturn(engine::Node*) { replaceScene(DocumentScreenNames::kDegree, {}, kTransitionAnimationLoading); }

void DegreeListScene::callbackClose() {
    if (table_) table_->reloadData();
}

void DegreeListScene::callbackCell(int degreeId) {
    // Ownership is looked up at each tap, not remembered from when the table was built.
    if (DegreeTable::isOwned(degreeId)) {
        if (settingPopup_) settingPopup_->open(degreeId);
    } else if (conditionPopup_) {
        conditionPopup_->open(degreeId);
    }
}
