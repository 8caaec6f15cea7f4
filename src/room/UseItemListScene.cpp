/*
 * Shows UseItemList inside LandItemListLayout's layout, with the total of items held, and goes to
 * the warehouse on return. All of it is built in a single load state, which clears itself whether
 * or not the layout loaded.
 */
#include "room/UseItemListScene.h"

#include "data/user/UserItem.h"
#include "room/LandItemListLayout.h"
#include "room/RoomScreenNames.h"
#include "room/UseItemList.h"
#include "ui/CSLoaderEx.h"
#include "frame/HeaderEx.h"

bool UseItemListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&UseItemListScene::sceneLoadStateLayout);
    return true;
}

bool UseItemListScene::sceneLoadStateLayout() {
    layout_ = loadLayout(LandItemListLayout::kFile, HeaderEx::create(Header::kHeadingLand),
                         {{"return_button", [this](engine::Node* sender) { callbaclReturn(sender); }}},
                         [this] { callbaclReturn(nullptr); });
    if (!layout_) {
        // Without a layout the state is cleared too, so the load is not tried again and no list is
        // made.
        setSceneLoadState(nullptr);
        return true;
    }

    layout_->setVisibleFromNameList({"sort_button", "sort_item_frame"}, false, true);

    list_ = UseItemList::create();
    if (list_) list_->reloadData();
    scrollBar_ = LandItemListLayout::addList(layout_, list_);
    LandItemListLayout::showTotal(layout_, "アイテム数", UserItem::getInstance()->getAllNum());
    setSceneLoadState(nullptr);
    return true;
}

// The sender is not read, which lets the callback that has no button pass null.
void UseItemListScene::callbaclReturn(engine::Node*) {
    replaceScene(RoomScreenNames::kWarehouse, {}, kTransitionAnimationLoading);
}
