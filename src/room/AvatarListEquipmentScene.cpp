/*
 * Lets the player pick what to wear in one slot. The layout is built on the first onEnter and kept
 * for later ones, which just reload the grid. A tapped avatar or the remove button hands a u_id,
 * or 0 for none, to UserAvatar's equipmentConfRequest and then pops the scene; the return button
 * pops it without a request. The worn u_id is looked up again at each tap.
 */
#include "room/AvatarListEquipmentScene.h"

#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "room/AvatarList.h"
#include "room/AvatarListEquipmentSceneLayer.h"
#include "room/PopUpAvatarSort.h"
#include "room/RoomRequests.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

bool AvatarListEquipmentScene::init(PHPDefine::AvatarKind kind) {
    if (!SceneBase::init()) return false;
    kind_ = kind;
    setSceneLoadState(&AvatarListEquipmentScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { popScene(); };
    return true;
}

bool AvatarListEquipmentScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenIdle(); }

void AvatarListEquipmentScene::buildLayout() {
    layer_ = loadLayout(AvatarListEquipmentSceneLayer::create(), HeaderEx::create(Header::kHeadingHouse),
                        {
                            {"remove_button", [this](engine::Node*) { callbackRemoveButton(); }},
                            {"sort_button", [this](engine::Node*) { callbackSortButton(); }},
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                        },
                        nullptr);
    if (!layer_) return;

    // A u_id of 0 means that the slot is empty, so there is nothing to remove and the button is
    // disabled.
    const int worn = UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(kind_);
    layer_->setButtonEnable("remove_button", worn != 0);
    layer_->setLabelStringFromInt("background.header.have_num", UserAvatar::getOrCreate()->getHaveNum(kind_));
    // The grid lives in the layout's "table_bg"; a layout without one shows none.
    if (engine::Node* table = layer_->searchChild("table_bg")) {
        list_ = AvatarList::create([this](int row, int column) { callbackTableCell(row, column); }, {worn}, kind_,
                                   AvatarList::kDefaultTableSize);
        if (list_) list_->placeIn(table);
    }
    sortPopup_
 = PopUpAvatarSort::createOn(this, [this] { callbackPopUpSort(); });
    if (sortPopup_) layer_->setLabelString("sort_frame1.text", sortPopup_->getNowSelectedButtonViewName());
}

void AvatarListEquipmentScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) buildLayout();
    if (!list_) return;
    // The offset is taken before the reload and put back after it, so that coming back from an
    // avatar's detail leaves the player at the same rows.
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData();
    list_->setContentOffset(offset);
}

void AvatarListEquipmentScene::callbackTableCell(int row, int column) {
    if (!list_) return;
    const int uId = list_->getAvatarUID(row, column);
    // A place past the last avatar gives 0, which equipmentConfRequest would take as a wish to
    // remove the worn one. That case and a tap on the worn avatar itself end here, with the scene
    // left open.
    if (uId == 0 || uId == UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(kind_)) return;
    // The request goes out before the pop, so the worn record has already changed when the screen
    // below enters again.
    UserAvatar::getOrCreate()->equipmentConfRequest(uId, kind_);
    popScene();
}

void AvatarListEquipmentScene::callbackRemoveButton() {
    UserAvatar::getOrCreate()->equipmentConfRequest(0, kind_);
    popScene();
}

void AvatarListEquipmentScene::callbackSortButton() {
    if (sortPopup_) sortPopup_->open();
}

void AvatarListEquipmentScene::callbackReturnButton() { popScene(); }

void AvatarListEquipmentScene::callbackPopUpSort() {
    if (layer_ && sortPopup_) layer_->setLabelString("sort_frame1.text", sortPopup_->getNowSelectedButtonViewName());
    // The grid reads its order anew on reload, so the newly chosen sort takes effect without being
    // passed to it.
    if (list_) list_->reloadData();
}
