#pragma once

#include "core/SceneBase.h"
#include "room/RoomRequests.h"

class AvatarList;
class AvatarListSceneLayer;
class PopUpAvatarSort;

// The avatar box: every owned avatar in the grid, the owned count, sorting, the sale and the
// detail of a tapped avatar. Pushed from the warehouse (and popped to return), or put in place
// of the home's room view (and put the home back to return).
class AvatarListScene : public SceneBase {
public:
    static engine::Scene* createScene(bool fromWarehouse) { return inPlainScene(create(fromWarehouse)); }
    static engine::Scene* createScene() { return createScene(false); }
    static AvatarListScene* create(bool fromWarehouse) { return engine::createObject<AvatarListScene>(fromWarehouse); }
    bool init(bool fromWarehouse);
    using SceneBase::init;
    AvatarListScene() = default;

    bool sceneLoadStateStart() { return RoomRequests::updateCheckWhenIdle(); }
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackSellButton();
    void callbackSortButton();
    void callbackHomeButton();
    void callbackTableCellShort(int row, int column);
    void callbackPopUpSortEnd();

    // state
    AvatarListSceneLayer* getLayout() const { return layer_; }
    AvatarList* getList() const { return list_; }
    PopUpAvatarSort* getSortPopup() const { return sortPopup_; }
    bool isFromWarehouse() const { return fromWarehouse_; }

private:
    void buildLayout();

    AvatarListSceneLayer* layer_ = nullptr;  // child
    AvatarList* list_ = nullptr;             // child of the layer's "table_bg"
    PopUpAvatarSort* sortPopup_ = nullptr;   // child
    bool fromWarehouse_ = false;
    bool tapGuard_ = false;
};
