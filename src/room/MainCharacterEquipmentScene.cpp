/*
 * Runs the equipment screen: the layer is built on the first entry, and refresh then makes the
 * table anew and reloads the layer. Refresh runs on each entry with a layer, after a reset, and as
 * the callback given to redrawAfterRequests. A row's index is also its slot's index in kSlots and
 * the "kind" passed to the wear picker. The scene changes the equipment itself only through the
 * reset button; choosing an avatar is left to the pushed screen.
 */
#include "room/MainCharacterEquipmentScene.h"

#include "core/PHPDefine.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "engine/ui/TableCell.h"
#include "home/HomeScene.h"
#include "room/MainCharacterEquipmentSceneLayer.h"
#include "room/MainCharacterEquipmentTable.h"
#include "room/RoomRequests.h"
#include "tutorial/TutorialService.h"
#include "ui/UISound.h"
#include "frame/HeaderEx.h"

bool MainCharacterEquipmentScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&MainCharacterEquipmentScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackHomeButton(); };
    return true;
}

bool MainCharacterEquipmentScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenNothingOut(); }

void MainCharacterEquipmentScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) {
        // The header stands over the layer, whose table is added again on every entry.
        layer_ = loadLayout(MainCharacterEquipmentSceneLayer::create(), {HeaderEx::create(Header::kHeadingHouse), 1},
                            {
                                {"reset_button", [this](engine::Node*) { callbackResetButton(); }},
                                {"home_button", [this](engine::Node*) { callbackHomeButton(); }},
                            },
                            nullptr);
        // layer_ is still null here, so the next entry tries to load it again.
        if (!layer_) return;

        TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameRoom,
                                                            PHPDefine::kSub1TutorialMainEquipment);
    }
    // Also after the picker or the detail pops back, or a wear given up there: the rows, sums and
    // dressing follow the restored tables.
    refresh();
    // The refresh above draws what the local tables hold now; this one draws them again once
    // requests have changed them.
    RoomRequests::redrawAfterRequests(this, [this] { refresh(); });
}

void MainCharacterEquipmentScene::refresh() {
    if (!layer_) return;
    // The old table must leave the layer before table_ is overwritten, or tables would pile up on
    // each other with nothing left to remove them by.
    if (table_) table_->removeFromParent();
    table_ = MainCharacterEquipmentTable::create();
    if (table_) {
        // The handlers belong to the table, so each new one needs them set again.
        table_->setTouchCallbackFuncForTableCell(TouchBase::ShortTouch, [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) {
            callbackTableEquipmentList(table, cell, touch);
        });
        table_->setKeepTouchCallbackFuncForTableCell([this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) {
            callbackTableEquipmentDetail(table, cell, touch);
        }, kHoldSeconds);
        // Moves a freshly made table, so the 5 points are added once to its starting height and
        // don't add up over refreshes.
        table_->setPosition(table_->position().x, table_->position().y + 5);
        layer_->addChild(table_);
        table_->reloadData();
    }
    // Runs even when no table could be made, so the character and the sums still follow the worn
    // avatars.
    layer_->reload();
}

void MainCharacterEquipmentScene::callbackResetButton() {
    // Every slot, filled or not, so that the server's record matches the emptied one.
    for (PHPDefine::AvatarKind kind : UserAvatarEquipment::kSlots) UserAvatar::getOrCreate()->equipmentConfRequest(0, kind);
    refresh();
    // A removal given up puts its slot back: the rows follow it.
    RoomRequests::redrawAfterRequests(this, [this] { refresh(); });
}

void MainCharacterEquipmentScene::callbackHomeButton() {
    replaceScene(kHomeScreen, {{"view", engine::Value(static_cast<int>(HomeScene::kViewRoom))}}, kTransitionAnimationCurtain);
}

void MainCharacterEquipmentScene::callbackTableEquipmentList(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    // Indexes 0 to 3 pass. The index goes out unchanged as "kind": a tap on the third row sends 2.
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= MainCharacterEquipmentTable::kRows) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    pushSwitchScene(kAvatarWearScreen, {{"kind", engine::Value(static_cast<int>(cell->idx()))}}, kTransitionAnimationLoading);
}

void MainCharacterEquipmentScene::callbackTableEquipmentDetail(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    // The range test must come before the index is used on kSlots below.
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= MainCharacterEquipmentTable::kRows) return;
    const int uId = UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(UserAvatarEquipment::kSlots[cell->idx()]);
    // An empty slot has no avatar to show, so the hold ends here without sound or screen change.
    if (uId == 0) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    pushSwitchScene(kAvatarDetailScreen, {{"uid", engine::Value(uId)}}, kTransitionAnimationLoading);
}
