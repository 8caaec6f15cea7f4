/*
 * Lets the player choose avatars and sell them in one request. The choice itself lives in the
 * shared AvatarSellManager, not in the scene, so the grid's icons can read it too. A tap passes
 * isSellable, changes the selection and ends in setLayout, which redraws the grid, the sell button
 * and both totals. The button opens the question popup, whose confirmation sends the request and
 * empties the selection.
 */
#include "room/AvatarSellScene.h"

#include "core/HttpRequestCover.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "room/AvatarList.h"
#include "room/AvatarSellManager.h"
#include "room/AvatarSellSceneLayer.h"
#include "room/PopUpAvatarSellConf.h"
#include "room/RoomRequests.h"
#include "ui/NumberSprite.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"
#include "popup/NoticeScreens.h"

namespace {
constexpr engine::Size kTableSize{440, 190};
}

AvatarSellScene::AvatarSellScene() { AvatarSellManager::getOrCreate()->setSelectList({}); }

AvatarSellScene::~AvatarSellScene() {
    // Looks at _instance directly instead of calling getOrCreate, so that a scene destroyed after
    // the manager does not create a new one.
    if (AvatarSellManager::_instance) AvatarSellManager::_instance->setSelectList({});
}

bool AvatarSellScene::init(bool fromWarehouse) {
    if (!SceneBase::init()) return false;
    fromWarehouse_ = fromWarehouse;
    setSceneLoadState(&AvatarSellScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackReturnButton(); };
    return true;
}

bool AvatarSellScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenIdle(); }

bool AvatarSellScene::isSellable(int uId) {
    const UserAvatarValueEx* row = UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId);
    // Tells whether a tap may change the selection. A row with a different u_id from the one asked
    // for, a locked avatar and a worn one are refused, and so is one whose master price is 0.
    if (row->u_id() != uId || row->lock_flg() || row->isEquipment()) return false;
    return AvatarMaster::getOrCreate()->getValueFromPrimaryKey(row->avatar_id())->sell_money() != 0;
}

std::vector<int> AvatarSellScene::greyedUIds() {
    const UserAvatarEquipment* worn = UserAvatarEquipment::getOrCreate();
    std::vector<int> uIds;
    // Starts with the avatar worn in each slot; the loop below adds the owned ones whose price is
    // 0. The grid is given this list once, when it is built.
    for (PHPDefine::AvatarKind kind : UserAvatarEquipment::kSlots) uIds.push_back(worn->getUIDFromAvatarKind(kind));
    std::vector<UserAvatarValueEx> rows;
    UserAvatar::getOrCreate()->getValueToVector(rows);
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    for (const UserAvatarValueEx& row : rows) {
        if (masters->getValueFromPrimaryKey(row.avatar_id())->sell_money() == 0) uIds.push_back(row.u_id());
    }
    return uIds;
}

void AvatarSellScene::buildLayout() {
    layer_ = loadLayout(AvatarSellSceneLayer::create(), HeaderEx::create(Header::kHeadingHouse),
                        {
                            {"add_button", [this](engine::Node*) { callbackAddButton(); }},
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    // The grid lives in the layout's "table_bg"; a layout without one shows none.
    if (engine::Node* table = layer_->searchChild("table_bg")) {
        list_ = AvatarList::create([this](int row, int column) { callbackTableCellShort(row, column); }, greyedUIds(),
                                   UserAvatar::kAvatarKindAll, kTableSize);
        if (list_) list_->placeIn(table);
    }
    popup_ =
 PopUpAvatarSellConf::create();
    if (popup_) {
        // The popup is a child of the scene, not of the layer, and its order of 100 draws it above
        // siblings with a lower one.
        addChild(popup_, 100);
        popup_->setCommonButtonCallbackShort("add_button", [this](engine::Node*) { callbackPopUpAvatarSellConf(); });
    }
}

void AvatarSellScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) buildLayout();
    if (!layer_) return;
    // An avatar locked on its detail meanwhile leaves the selection.
    AvatarSellManager* selection = AvatarSellManager::getOrCreate();
    // getSelectList returns a copy, so the shortened list has to be set back before setLayout
    // reads the totals.
    std::vector<int> chosen = selection->getSelectList();
    std::erase_if(chosen, [](int uId) { return UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId)->lock_flg(); });
    selection->setSelectList(chosen);
    setLayout();
}

void AvatarSellScene::showTotal(const char* path, int total) {
    engine::Node* place = layer_->searchChild(path);
    if (!place) return;
    // The old number is taken out first; otherwise the digits of each new total would be drawn
    // over those of the last.
    place->removeAllChildren();
    if (NumberSprite* number = NumberSprite::create(total)) layer_->addChildCenter(path, number);
}

void AvatarSellScene::setLayout() {
    if (!layer_) return;
    const AvatarSellManager* selection = AvatarSellManager::getOrCreate();
    if (list_) {
        const engine::Vec2 offset = list_->contentOffset();
        // The whole grid is reloaded even for one tap: taking out the first choice renumbers the
        // others, and reaching or leaving the maximum changes the grey of all the icons.
        list_->reloadData();
        list_->setContentOffset(offset);
    }
    layer_->setButtonEnable("add_button", !selection->getSelectList().empty());
    showTotal("sell_frame.sprite", selection->getTotalSellMoney());
    showTotal("ring_frame.sprite", selection->getTotalRing());
}

void AvatarSellScene::callbackTableCellShort(int row, int column) {
    if (!list_) return;
    const int uId = list_->getAvatarUID(row, column);
    if (!isSellable(uId)) return;
    // With ten already chosen, a new avatar is ignored here, while a chosen one is taken out
    // again.
    AvatarSellManager::getOrCreate()->addSelectList(uId);
    setLayout();
}

void AvatarSellScene::callbackAddButton() {
    if (popup_ && !AvatarSellManager::getOrCreate()->getSelectList().empty()) popup_->open();
}

void AvatarSellScene::callbackPopUpAvatarSellConf() {
    AvatarSellManager* selection = AvatarSellManager::getOrCreate();
    // The sold rows leave at once; a sale given up has them back by the time the cover goes.
    HttpRequestCover::run(
        this, [selection] { return UserAvatar::getOrCreate()->sellConfRequest(selection->getSelectList()); },
        [this](HttpRequestCover::Outcome outcome) {
            // The header is told to update just on success, while the grid and the layer are
            // redrawn on either outcome, since the rows may have come back.
            if (outcome == HttpRequestCover::Outcome::Success) {
                engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
            }
            setLayout();
            if (layer_) layer_->setLayout();
        });
    // The request reads the selection when its lambda runs, so this must not happen before that.
    // Emptying it ahead of setLayout keeps the totals from looking up rows that have just left the
    // table. The selection is not restored here if the sale fails.
    selection->setSelectList({});

    setLayout();
    // layer_ is set by now: buildLayout makes the popup, and with it this callback, after the
    // layer has loaded.
    layer_->setLayout();
    if (popup_) popup_->close();
}

void AvatarSellScene::callbackReturnButton() {
    // A sale pushed from the warehouse's box uncovers that box again; otherwise the box was
    // replaced and has to be opened anew by name.
    if (fromWarehouse_) {
        popScene();
        return;
    }
    if (!_sceneReplaceScene) return;
    replaceScene(NoticeScreens::kAvatarList, {}, kTransitionAnimationLoading);
}
