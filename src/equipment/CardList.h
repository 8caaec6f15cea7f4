#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/user/UserCardValue.h"
#include "ui/CSTableView.h"

// The list of the player's skill cards, one row per stack of at most 999, filtered by card kind;
// the rows of the cards set in the equipment being edited are marked.
class CardList : public CSTableView {
public:
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kCellSize{413, 86};
    static constexpr const char* kCellFile = "csb/equip/CardListItemLayer.csb";

    static CardList* create(const std::vector<int>& markedCardIds);
    bool init(const std::vector<int>& markedCardIds);
    using CSTableView::init;
    CardList() = default;

    // The label of a card kind: 1 "攻撃系", 2 "補助系", 3 "妨害系", 4 "複合系", else "".
    static std::string getLabelName(int kind);

    void reloadData(bool refetch);
    void sortList();
    // Shows only the cards of that kind (0 all) and redraws.
    void setSortKey(int kind);

    // Set by the owning screen: a tap on a row, with its card id.
    std::function<void(int cardId)> _tapCallback;

    // state
    int getKindFilter() const { return kindFilter_; }
    const std::vector<UserCardValueEx>& getRows() const { return rows_; }
    const std::vector<UserCardValueEx>& getShownRows() const { return shownRows_; }
    const std::vector<int>& getMarkedCardIds() const { return markedCardIds_; }

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return shownRows_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    void callbackCellTouch(size_t index);

private:
    std::vector<UserCardValueEx> rows_;
    std::vector<UserCardValueEx> shownRows_;
    int kindFilter_ = 0;
    std::vector<int> markedCardIds_;
};
