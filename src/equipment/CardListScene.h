#pragma once

#include <functional>
#include <vector>

#include "core/SceneBase.h"

class CSLoaderEx;
class CardList;
class CardSellCheckPopup;
class CardSortPopup;
class ScrollBar;

// The card box, the card picker of an equipment slot and the card sell selection, around one
// card list with its kind filter and the count of cards owned.
class CardListScene : public SceneBase {
public:
    enum ShowMode : int {
        kShowModeBox = 0,
        kShowModeSlot = 1,
        kShowModeSell = 2,
    };
    using SelectCallback = std::function<void(int cardId)>;

    static constexpr const char* kFile = "csb/equip/CardListSceneLayer.csb";
    // The warehouse menu (WarehouseScene), which the box returns to.
    static constexpr const char* kWarehouseScreen = "warehouse";

    static engine::Scene* createScene(ShowMode mode, SelectCallback callback, const std::vector<int>& markedCardIds);
    static CardListScene* create(ShowMode mode, SelectCallback callback, const std::vector<int>& markedCardIds);
    bool init(ShowMode mode, SelectCallback callback, const std::vector<int>& markedCardIds);
    using SceneBase::init;
    CardListScene() = default;

    bool sceneLoadStateLayerLoad();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callBackButtonSell();
    void callBackButtonSort();
    void callBackButtonReturn();
    void callBackButtonRemove();
    void callBackCard(int cardId);
    void callbackSort(int kind);
    void callBackClose();

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    CardList* getList() const { return list_; }
    CardSortPopup* getSortPopup() const { return sortPopup_; }
    CardSellCheckPopup* getSellPopup() const { return sellPopup_; }
    ShowMode getMode() const { return mode_; }

private:
    void showCount();

    CSLoaderEx* layout_ = nullptr;             // child
    CardList* list_ = nullptr;                 // child of the layout
    CardSortPopup* sortPopup_ = nullptr;       // child
    CardSellCheckPopup* sellPopup_ = nullptr;  // child
    ScrollBar* scrollBar_ = nullptr;           // child of the list's holder
    ShowMode mode_ = kShowModeBox;
    SelectCallback selectCallback_;
    std::vector<int> markedCardIds_;
};
