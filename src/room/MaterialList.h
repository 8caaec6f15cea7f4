#pragma once

#include <functional>
#include <vector>

#include "data/user/UserMaterialValue.h"
#include "ui/CSTableView.h"
#include "ui/CellIcons.h"
#include "ui/MaterialIcon.h"

// The grid of the player's materials, six icons to a row, one icon per stack of at most 999,
// sorted or filtered by kind. The warehouse list, the material sale and the evolution's picker
// show it; the picker names the materials it wants, and those the player lacks show as a grey
// icon counting 0 that takes no tap.
class MaterialList : public CSTableView {
public:
    enum SortKey : int {
        kSortPlant = 1,
        kSortOre = 2,
        kSortLiquid = 3,
        kSortRelic = 4,
        kSortCrystal = 5,
        // Keys from here on sort every entry; those below show one kind.
        kSortMaterialId = 100,
        kSortNum = 101,
        kSortRarity = 102,
        kSortKind = 103,
    };
    using TouchCallback = std::function<void(int materialId)>;

    static constexpr int kIconNum = 6;
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kCellSize{423.5f, 80};
    static constexpr const char* kCellFile = "csb/land/LandItemListItemLayer.csb";

    // `materialIds` empty: every material held; else those materials in that order.
    static MaterialList* create(const std::vector<int>& materialIds);
    bool init(const std::vector<int>& materialIds);
    using CSTableView::init;
    MaterialList() = default;

    // The caption of a key: the kind's name, "レア", "素材" or "".
    static const char* getSortLabel(int key);

    // contents
    void reloadData(bool refetch);
    void setSortKey(int key);
    // The order of two entries under the key: true when a comes first.
    static bool sortDesc(const UserMaterialValueEx& a, const UserMaterialValueEx& b, int key);
    static bool dataEqual(const UserMaterialValueEx& a, const UserMaterialValueEx& b, int key);
    static bool dataComparison(const UserMaterialValueEx& a, const UserMaterialValueEx& b, int key);

    const TouchCallback& getTouchCallback() const { return touchCallback_; }
    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // state
    int getSortKey() const { return sortKey_; }
    const std::vector<int>& getMaterialIds() const { return materialIds_; }
    const std::vector<UserMaterialValueEx>& getEntries() const { return entries_; }
    const std::vector<UserMaterialValueEx>& getShownEntries() const { return shownEntries_; }
    // The icon of a shown entry in a drawn row; null when it is not drawn.
    MaterialIcon* iconOf(int shownIndex) const { return icons_.find(shownIndex); }

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override;
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    void callbackIconTouch(int materialId);

private:
    TouchCallback touchCallback_;
    std::vector<UserMaterialValueEx> entries_;
    std::vector<UserMaterialValueEx> shownEntries_;
    int sortKey_ = kSortMaterialId;
    std::vector<int> materialIds_;
    CellIcons<MaterialIcon> icons_;
};
