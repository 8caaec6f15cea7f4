#pragma once

#include <vector>

#include "core/SceneBase.h"

class AvatarList;
class AvatarSellSceneLayer;
class PopUpAvatarSellConf;

// The sale of up to ten avatars for gold and rings. Worn avatars and those that fetch nothing
// are greyed and cannot be chosen; locked ones cannot be chosen either. Pushed over the avatar
// box from the warehouse (and popped), or put in its place otherwise (and puts it back).
class AvatarSellScene : public SceneBase {
public:
    static engine::Scene* createScene(bool fromWarehouse) { return inPlainScene(create(fromWarehouse)); }
    static engine::Scene* createScene() { return createScene(false); }
    static AvatarSellScene* create(bool fromWarehouse) { return engine::createObject<AvatarSellScene>(fromWarehouse); }
    bool init(bool fromWarehouse);
    using SceneBase::init;
    AvatarSellScene();
    ~AvatarSellScene() override;

    bool sceneLoadStateStart();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackAddButton();
    void callbackReturnButton();
    void callbackTableCellShort(int row, int column);
    void callbackPopUpAvatarSellConf();
    // The grid, the sell button and the totals.
    void setLayout();

    // Whether the avatar may be chosen: not locked, not worn, and fetching some gold.
    static bool isSellable(int uId);
    // What is drawn grey: the four worn u_ids (0 for an empty slot), then every avatar that
    // fetches nothing, in u_id order.
    static std::vector<int> greyedUIds();

    // state
    AvatarSellSceneLayer* getLayout() const { return layer_; }
    AvatarList* getList() const { return list_; }
    PopUpAvatarSellConf* getPopup() const { return popup_; }
    bool isFromWarehouse() const { return fromWarehouse_; }

private:
    void buildLayout();
    void showTotal(const char* path, int total);

    AvatarSellSceneLayer* layer_ = nullptr;  // child
    AvatarList* list_ = nullptr;             // child of the layer's "table_bg"
    PopUpAvatarSellConf* popup_ = nullptr;   // child
    bool fromWarehouse_ = false;
};
