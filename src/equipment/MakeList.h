#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/master/EquipmentMasterValueEx.h"
#include "equipment/EquipList.h"
#include "ui/CSTableView.h"

// The blacksmith's recipes, one a row: every equipment master row with a making cost and time
// whose key pieces and key material the player has obtained. A recipe whose inputs the player
// holds taps to the tap callback; the others are greyed and tap, like a hold on any row, to the
// long-press callback.
class MakeList : public CSTableView {
public:
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kCellSize{408.5f, 79};
    static constexpr const char* kCellFile = "csb/equip/EquipMakeListItemLayer.csb";
    static constexpr float kLongPressSeconds = 1.0f;

    static MakeList* create() { return engine::createObject<MakeList>(); }
    bool init() override;
    using CSTableView::init;
    MakeList() = default;

    static const char* getLabelName(EquipList::SortKey key);
    // The second entry of a ":" list ("" when there is none): the attack a recipe shows.
    static std::string secondEntry(const std::string& list);
    void setSortKey(EquipList::SortKey key);
    void reloadData(bool refetch);

    // Whether a master row is a recipe the list shows.
    static bool isListed(const EquipmentMasterValueEx& row);
    // The order of two recipes under the key: true when a comes first.
    bool sortDesc(const EquipmentMasterValueEx& a, const EquipmentMasterValueEx& b) const;
    static bool dataEqual(const EquipmentMasterValueEx& a, const EquipmentMasterValueEx& b, EquipList::SortKey key);
    static bool dataComparison(const EquipmentMasterValueEx& a, const EquipmentMasterValueEx& b, EquipList::SortKey key);

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return rows_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    void callbackCellTouchShort(size_t index);
    void callbackCellTouchLong(size_t index);

    std::function<void(int equipmentId)> _tapCallback;
    std::function<void(int equipmentId)> _longTapCallback;

    // state
    const std::vector<EquipmentMasterValueEx>& getRows() const { return rows_; }
    bool canMake(int equipmentId) const;
    EquipList::SortKey getSortKey() const { return sortKey_; }

private:
    std::vector<EquipmentMasterValueEx> rows_;
    std::map<int, bool> canMake_;
    EquipList::SortKey sortKey_ = EquipList::kSortEquipmentId;
};
