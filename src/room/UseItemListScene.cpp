#include "room/UseItemListScene.h"

#include "data/user/UserItem.h"
#include "room/UseItemList.h"
#include "room/WarehouseScene.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/frame/HeaderEx.h"

bool UseItemListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&UseItemListScene::sceneLoadStateLayout);
    return true;
}

bool UseItemListScene::sceneLoadStateLayout() {
    layout_ = CSLoaderEx::createNode(kFile);
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }
    addChild(layout_);
    if (HeaderEx* header = HeaderEx::create(Header::kHeadingLand, 0, true)) addChild(header);
    layout_->setCommonButtonCallbackShort("return_button", [this](engine::Node* sender) { callbaclReturn(sender); });
    _escapeKeyCallback = [this] { callbaclReturn(nullptr); };
    layout_->setVisibleFromNameList({"sort_button", "sort_item_frame"}, false, true);

    list_ = UseItemList::create();
    if (list_) {
        list_->reloadData();
        layout_->addChildCenter("list_frame.node", list_);
        if (engine::Node* holder = list_->parent()) {
            scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0);
            if (scrollBar_) holder->addChild(scrollBar_);
        }
    }
    layout_->setLabelString("info_frame.title", "アイテム数");
    layout_->setLabelStringFromInt("info_frame.max", UserItem::getInstance()->getAllNum());
    layout_->setVisibleFromNameList({"info_frame.now", "info_frame.text"}, false, false);
    setSceneLoadState(nullptr);
    return true;
}

void UseItemListScene::callbaclReturn(engine::Node*) { replaceScene<WarehouseScene>(kTransitionAnimationLoading); }
