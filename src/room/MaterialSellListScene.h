#pragma once

#include "core/SceneBase.h"
#include "room/LandItemListLayout.h"

class CSLoaderEx;
class MaterialList;
class MaterialSellCheckPopup;
class MaterialSortPopup;
class ScrollBar;

// The material sale: the player's materials in the material grid with its sort popup; a tapped
// material opens the sell popup, and after a sale the grid is drawn again under the chosen sort.
// Pushed by the warehouse's material list; pops back.
class MaterialSellListScene : public SceneBase {
public:
    static constexpr const char* kFile = LandItemListLayout::kFile;

    static MaterialSellListScene* create() { return engine::createObject<MaterialSellListScene>(); }
    bool init() override;
    MaterialSellListScene() = default;

    bool sceneLoadStateLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackSortButton();
    void callbackReturn();
    void callbackTouch(int materialId);
    void callbackSort(int key);
    void callbackClose();

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    MaterialList* getList() const { return list_; }
    MaterialSortPopup* getSortPopup() const { return sortPopup_; }
    MaterialSellCheckPopup* getSellPopup() const { return sellPopup_; }
    int getSortKey() const { return sortKey_; }

private:
    CSLoaderEx* layout_ = nullptr;                 // child
    MaterialList* list_ = nullptr;                 // child of the layout
    MaterialSortPopup* sortPopup_ = nullptr;       // child
    MaterialSellCheckPopup* sellPopup_ = nullptr;  // child
    ScrollBar* scrollBar_ = nullptr;               // child of the list's holder
    int sortKey_ = 100;
};
