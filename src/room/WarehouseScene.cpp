/*
 * Builds the menu once and turns a tap on one of its rows into a change of screen. init only
 * registers the load state; that step then loads the layout, hangs the table and its scroll bar in
 * the frame, and attaches the tutorial. A tap travels from the table's cell callback to
 * callbackRow, with the table's row list translating the cell index into a button kind.
 */
#include "room/WarehouseScene.h"

#include "equipment/CardListScene.h"
#include "equipment/EquipListScene.h"
#include "room/MaterialListScene.h"
#include "room/UseItemListScene.h"
#include "room/WarehouseSceneTable.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/UISound.h"
#include "frame/HeaderEx.h"

bool WarehouseScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&WarehouseScene::sceneLoadStateLayout);
    return true;
}

bool WarehouseScene::sceneLoadStateLayout() {
    layout_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingLand),
        {
            {"return_button", [this](engine::Node* sender) { callbackReturn(sender); }},
        },
        [this] { callbackReturn(nullptr); });
    // Without a layout there is nothing to fill, so the load state is cleared here as well and the
    // step is not run again.
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }

    table_ = WarehouseSceneTable::create();
    engine::Node* frame = layout_->searchChild("frame");
    if (table_ && frame) {
        table_->setPosition(10, 5);
        frame->addChild(table_);
        table_->reloadData();
        scrollBar_ = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0);
        if (scrollBar_) {
            frame->addChild(scrollBar_);
            scrollBar_->setPosition(scrollBar_->position().x + 5, scrollBar_->position().y);
        }
        table_->setTouchCallbackFuncForTableCell(TouchBase::ShortTouch, [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
            // The index is looked up in the table's rows rather than used as a kind, so the rows
            // can be reordered without touching callbackRow. With five rows, 0 to 4 pass; a null
            // cell or another index is dropped before the sound.
            if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= table_->getRows().size()) return;
            UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
            callbackRow(table_->getRows()[static_cast<size_t>(cell->idx())]);
        });
    }
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand,
                                                        PHPDefine::kSub1TutorialWarehouse);
    // Built once: coming back from a pushed inventory finds it standing.
    setSceneLoadState(nullptr);
    return true;
}

void WarehouseScene::callbackReturn(engine::Node*) { replaceScene(kLandScreen, {}, kTransitionAnimationLoading); }

void WarehouseScene::callbackRow(int buttonKind) {
    switch (buttonKind) {
        case WarehouseSceneTable::kButtonEquipment:
            // When createScene yields null, nothing is pushed and the menu stays.
            if (engine::Scene* box = EquipListScene::createScene(EquipListScene::kShowModeWarehouse, {}, 0)) {
                pushSwitchScene(box, kTransitionAnimationLoading);
            }
            break;
        case WarehouseSceneTable::kButtonAvatar:
            pushSwitchScene(kAvatarListScreen, {{"warehouse", engine::Value(true)}}, kTransitionAnimationLoading);
            break;
        case WarehouseSceneTable::kButtonMaterial: replaceScene<MaterialListScene>(kTransitionAnimationLoading); break;
        case WarehouseSceneTable::kButtonUseItem: replaceScene<UseItemListScene>(kTransitionAnimationLoading); break;
        case WarehouseSceneTable::kButtonCard:
            replaceScene(CardListScene::createScene(CardListScene::kShowModeBox, {}, {}), kTransitionAnimationLoading);
            break;
        default: break;
    }
}
