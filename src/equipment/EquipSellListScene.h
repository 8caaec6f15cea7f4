#pragma once

#include <utility>
#include <vector>

#include "core/SceneBase.h"
#include "equipment/EquipList.h"

class CSLoaderEx;
class EquipSellCheckPopup;
class EquipSortPopup;

// The sale of up to ten pieces of equipment: the grid without worn and locked pieces, the gold
// and rings of the chosen ones, and the question that sends the sale. Opened from the equipment
// box in its place (and returns to it), or pushed from the warehouse (and pops back).
class EquipSellListScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/equip/EquipSellListSceneLayer.csb";
    static constexpr int kSelectMax = 10;
    static constexpr int kEquipmentMax = 500;
    // The number sprite of each total, in its place.
    static constexpr const char* kNumberName = "Number";
    // The box it returns to when it was not opened from the warehouse.
    static constexpr const char* kListScreen = "equip-list";

    static engine::Scene* createScene(int fromWarehouse) { return inPlainScene(create(fromWarehouse)); }
    static EquipSellListScene* create(int fromWarehouse) { return engine::createObject<EquipSellListScene>(fromWarehouse); }
    bool init(int fromWarehouse);
    using SceneBase::init;

    bool sceneLoadStateLayerLoad();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // buttons
    void callBackSell();
    void callBackSort();
    void callBackReturn();
    // the list and the sort popup
    void callbackIconTouch(int uId);
    void callbackSort(EquipList::SortKey key);
    // After a sale.
    void callBackClose();
    // After a sale given up: the pieces are back in the table; the selection stands.
    void callBackGivenUp();
    // Redraws the gold and rings of the chosen pieces.
    void sellLayoutUpdate();

    // What may not be sold: worn and locked pieces, each once, in ascending u_id.
    static std::vector<int> unsellableUIds();

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    EquipList* getList() const { return list_; }
    EquipSellCheckPopup* getSellPopup() const { return sellPopup_; }
    EquipSortPopup* getSortPopup() const { return sortPopup_; }
    const std::vector<int>& getSelection() const { return selection_; }
    bool isFromWarehouse() const { return fromWarehouse_; }

private:
    void showCount();

    CSLoaderEx* layout_ = nullptr;               // child
    EquipList* list_ = nullptr;                  // child of the layout
    EquipSellCheckPopup* sellPopup_ = nullptr;   // child
    EquipSortPopup* sortPopup_ = nullptr;        // child
    std::vector<int> selection_;
    bool fromWarehouse_ = false;
};
