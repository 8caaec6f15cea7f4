#pragma once

#include <vector>

#include "core/PHPDefine.h"
#include "ui/CSTableView.h"

// The book of one kind of thing (equipment, materials, items, avatars; characters too, though
// their book uses DocumentCharaList): every id of the kind's master table, ascending, six icons to
// a row. What the player has ever obtained takes a tap that opens its detail; the rest are
// silhouettes with a "?".
class ItemList : public CSTableView {
public:
    static constexpr int kIconNum = 6;
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kCellSize{423.5f, 80};
    static constexpr const char* kCellFile = "csb/land/LandItemListItemLayer.csb";

    static ItemList* create(PHPDefine::ItemUtilKind kind) { return engine::createObject<ItemList>(kind); }
    bool init(PHPDefine::ItemUtilKind kind);
    using CSTableView::init;
    ItemList() = default;

    // The ids of the kind's master table, ascending; none for a kind without a book.
    static std::vector<int> masterIds(PHPDefine::ItemUtilKind kind);

    // Reads the master ids again and redraws.
    void reloadData();
    // Opens the detail screen of the id at the index.
    void callbackIconTouch(engine::Node* sender, int index);

    // state
    PHPDefine::ItemUtilKind getKind() const { return kind_; }
    const std::vector<int>& getIds() const { return ids_; }

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override;
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    PHPDefine::ItemUtilKind kind_ = PHPDefine::kItemUtilKindGold;
    std::vector<int> ids_;
};
