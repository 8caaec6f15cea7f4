#pragma once

#include <functional>

#include "core/SceneBase.h"
#include "equipment/EquipList.h"

class CSLoaderEx;
class EquipSortPopup;
class ScrollBar;

// The equipment box and the equipment picker of the other screens: the grid with its sort
// button and count and, by mode, the sell, remove and return buttons. As a picker it reports one
// u_id (0 to take the worn piece off) through the select callback and pops itself, so that the
// caller's request goes out while the transition plays.
class EquipListScene : public SceneBase {
public:
    enum ShowMode : int {
        kShowModeHome = 0,
        kShowModeWarehouse = 1,
        kShowModeSelect = 2,
        kShowModeCharacter = 3,
        kShowModeRefining = 4,
        kShowModeSlotEnchant = 5,
    };
    using SelectCallback = std::function<void(int uId)>;

    static constexpr const char* kFile = "csb/equip/EquipListSceneLayer.csb";
    static constexpr int kEquipmentMax = 500;
    // The screens it leaves for, by name: the home screen ("view" 2, its equipment view), the
    // equipment sell list ("warehouse": opened from the warehouse).
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewEquipment = 2;
    static constexpr const char* kSellScreen = "equip-sell";

    static engine::Scene* createScene(ShowMode mode, SelectCallback callback, int typeRestriction);
    static EquipListScene* create(ShowMode mode, SelectCallback callback, int typeRestriction);
    bool init(ShowMode mode, SelectCallback callback, int typeRestriction);
    using SceneBase::init;
    EquipListScene() = default;

    bool sceneLoadStateLayerLoad();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // buttons
    void callBackSell();
    void callBackSort();
    void callBackReturn();
    void callBackRemove();
    // the list
    void callbackIconTouch(int uId);
    void callbackIconTouchLong(int uId);
    void callbackSort(EquipList::SortKey key);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    EquipList* getList() const { return list_; }
    EquipSortPopup* getSortPopup() const { return sortPopup_; }
    ShowMode getMode() const { return mode_; }
    int getTypeRestriction() const { return typeRestriction_; }
    static EquipList::Filter filterOf(ShowMode mode);

private:
    void select(int uId);
    void showCount();

    CSLoaderEx* layout_ = nullptr;          // child
    EquipList* list_ = nullptr;             // child of the layout
    EquipSortPopup* sortPopup_ = nullptr;   // child
    ScrollBar* scrollBar_ = nullptr;        // child of the list's holder
    ShowMode mode_ = kShowModeHome;
    SelectCallback selectCallback_;
    int typeRestriction_ = 0;
};
