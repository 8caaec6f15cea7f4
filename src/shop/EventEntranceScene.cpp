/*
 * Lists the open events and routes the player onward from there. onEnter clears the entered event
 * each time but builds the layout, table and scroll bar once, with layer_ as the mark. A tapped
 * cell is resolved through the table to its period, whose id is given to EventManager before that
 * manager opens the event's scene. The return button follows the kind stored by init.
 */
#include "shop/EventEntranceScene.h"

#include "data/master/EventManagementMaster.h"
#include "engine/Touch.h"
#include "engine/ui/TableCell.h"
#include "quest/AreaSelectScene.h"
#include "quest/EventManager.h"
#include "quest/StageSelectScene.h"
#include "quest/StoryManager.h"
#include "shop/EventEntranceSceneLayer.h"
#include "shop/ShopScreenNames.h"
#include "shop/TableEventSelect.h"
#include "startup/DataManager.h"
#include "ui/UISound.h"

engine::Scene* EventEntranceScene::createScene(int returnKind) { return inPlainScene(create(returnKind)); }

bool EventEntranceScene::init(int returnKind) {
    if (!EventSceneBase::init()) return false;
    returnKind_ = returnKind;
    return true;
}

void EventEntranceScene::onEnter() {
    EventSceneBase::onEnter();
    // Stands before the layer_ test so that coming back to a scene already built also clears the
    // event.
    EventManager::getOrCreate()->reset();
    if (layer_) return;
    layer_ = loadLayout(EventEntranceSceneLayer::create(), heading(),
                        {
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                            {"plans_button", [this](engine::Node*) { callbackPlansButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    table_ = TableEventSelect::create(TableEventSelect::kCreateTypeOpen);
    if (table_) {
        table_->setTouchCallbackFuncForTableCell(
            TouchBase::ShortTouch,
            [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) { callbackTableCell(table, cell, touch); });
        scrollBar_ = addTable(layer_, "table_bg", table_, table_->getCellCnt() > 1);
    }
}

void EventEntranceScene::callbackReturnButton() {
    switch (returnKind_) {
        case kReturnKindHome:
            // The story is reset and opened only in the callback handed to the resource request;
            // the lambda captures nothing, so it does not depend on this scene.
            DataManager::getOrCreate()->resourceDownloadRequest(this, [] {
                StoryManager* story = StoryManager::getOrCreate();
                story->reset();
                story->replaceStoryScene();
            });
            break;
        case kReturnKindStageSelect:
            replaceScene<StageSelectScene>(kTransitionAnimationLoading);
            break;
        case kReturnKindAreaSelect:
            replaceScene<AreaSelectScene>(kTransitionAnimationLoading);
            break;
        default:
            break;
    }
}

void EventEntranceScene::callbackPlansButton() {
    replaceScene(ShopScreenNames::kEventPlans, {}, kTransitionAnimationLoading);
}

void EventEntranceScene::callbackTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    CSLoaderEx* layout = cell ? CSTableView::layoutOf(cell) : nullptr;
    engine::Node* root = layout ? layout->root() : nullptr;
    engine::Node* banner = layout ? layout->searchChild("banner") : nullptr;
    // A null cell leaves root null, so the test stops before the cell's index is read.
    if (!root || !banner || !touch || cell->idx() < 0) return;
    // The touch is converted into the root's space to compare it with the banner's box; a tap
    // elsewhere in the cell does nothing.
    if (!banner->boundingBox().contains(root->toNodeSpace(touch->location()))) return;
    StoryManager::getOrCreate()->reset();
    const EventManagementMasterValueEx* row = table_->getEventManagementMasterData(static_cast<size_t>(cell->idx()));
    // A period that closed while the list was shown leads nowhere.
    if (!row || !EventManagementMaster::isOpen(row->u_id())) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    EventManager* events = EventManager::getOrCreate();
    // init has to come first: replaceEventScene takes no argument and relies on the period set
    // here.
    events->init(row->u_id());
    events->replaceEventScene();
}
