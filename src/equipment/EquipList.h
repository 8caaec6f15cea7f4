#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/user/UserEquipmentValueEx.h"
#include "ui/CSTableView.h"
#include "ui/CellIcons.h"
#include "ui/EquipIcon.h"

// The scrolling grid of the player's equipment, six icons to a row, that every equipment screen
// shows: the box, the pickers of the other screens and the sell selection. It copies the rows of
// the equipment table, leaves out hidden and filtered pieces, sorts worn pieces first, marks each
// icon by the sort key, greys out pieces the picking character's kind cannot wear, keeps an
// ordered selection of at most ten and reports taps and holds by u_id.
class EquipList : public CSTableView {
public:
    enum SortKey : int {
        kSortRarity = 0,
        kSortKind = 1,
        kSortRefining = 2,
        kSortHp = 3,
        kSortAttack = 4,
        kSortDefense = 5,
        kSortSpeed = 6,
        kSortCritical = 7,
        kSortDate = 8,
        kSortEquipmentId = 9,
    };
    enum Filter : int {
        kFilterNone = 0,
        // Pieces at refining value 10 or more cannot be refined further.
        kFilterRefining = 1,
        // Only pieces that can be slot-enchanted.
        kFilterSlotEnchant = 2,
    };

    static constexpr int kEquipIconNum = 6;
    static constexpr int kSelectMax = 10;
    static constexpr int kRefiningMax = 9;
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kSellListSize{423.5f, 187};
    static constexpr engine::Size kCellSize{423.5f, 80};
    static constexpr const char* kCellFile = "csb/equip/EquipListItemLayer.csb";
    static constexpr float kLongPressSeconds = 1.0f;

    static EquipList* create(bool sellLayout, Filter filter, int typeRestriction);
    bool init(bool sellLayout, Filter filter, int typeRestriction);
    using CSTableView::init;
    EquipList() = default;
    ~EquipList() override;

    static std::string getLabelName(SortKey key);

    // contents
    void reloadData(bool refetch);
    void sortList();
    void setSortKey(SortKey key);
    void setHideID(const std::vector<int>& uIds);
    // Toggles the piece in the selection; true when it was added. With ten chosen a new piece is
    // refused and nothing is redrawn.
    bool selectIcon(int uId);
    void clearSelect() { selection_.clear(); }

    // Set by the owning screen: a short tap on an enabled icon, and a hold on one.
    std::function<void(int uId)> _tapCallback;
    std::function<void(int uId)> _longTapCallback;

    // state
    SortKey getSortKey() const { return sortKey_; }
    Filter getFilter() const { return filter_; }
    int getTypeRestriction() const { return typeRestriction_; }
    const std::vector<UserEquipmentValueEx>& getRows() const { return rows_; }
    const std::vector<int>& getSelection() const { return selection_; }
    // Whether the restriction keeps the piece from being chosen.
    bool isRestricted(int equipmentId) const;
    // The icon of the piece in a drawn cell; null when it is not drawn.
    EquipIcon* iconOf(int uId) const;

    // The order of two pieces under the key: true when a comes first.
    bool sortDesc(const UserEquipmentValueEx& a, const UserEquipmentValueEx& b) const;
    static bool dataEqual(const UserEquipmentValueEx& a, const UserEquipmentValueEx& b, SortKey key);
    static bool dataComparison(const UserEquipmentValueEx& a, const UserEquipmentValueEx& b, SortKey key);

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override;
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    void callbackIconTouch(engine::Node* sender);
    void callbackIconTouchLong(engine::Node* sender);

private:
    void confFilter();
    void iconLabel(EquipIcon* icon, const UserEquipmentValueEx& row);
    void tap(int uId);

    std::vector<UserEquipmentValueEx> rows_;
    std::vector<int> equippedUIds_;
    std::vector<int> selection_;
    SortKey sortKey_ = kSortEquipmentId;
    Filter filter_ = kFilterNone;
    int typeRestriction_ = 0;
    std::vector<int> hidden_;
    CellIcons<EquipIcon> icons_;
};
