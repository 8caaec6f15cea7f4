#pragma once

#include <string>
#include <vector>

#include "ui/CSTableView.h"

// The book of skill cards: every card of the card master, one to a row, with its picture, name,
// short status and kind; a card the player has never obtained lies under a black panel with a
// "?". It narrows to one card kind; every row opens the card's detail, obtained or not.
class DocumentCardList : public CSTableView {
public:
    static constexpr engine::Size kListSize{413, 230};
    static constexpr engine::Size kCellSize{413, 72.5f};
    static constexpr const char* kCellFile = "csb/land/LandCardListItemLayer.csb";
    // The covering of an unobtained card, removed whenever the cell is filled again.
    static constexpr int kCoverTag = 9999;

    static DocumentCardList* create() { return engine::createObject<DocumentCardList>(); }
    bool init() override;
    DocumentCardList() = default;

    // The caption of a card kind; "" for a kind outside 1 to 4 (the layout's text stays).
    static std::string kindCaption(int kind);

    // Shows the cards of one kind, ascending; 0 shows every card.
    void sortList(int kind);

    // state
    const std::vector<int>& getAllIds() const { return allIds_; }
    const std::vector<int>& getShownIds() const { return shownIds_; }
    int getKind() const { return kind_; }

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return shownIds_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    void tableCellTouched(size_t index);

private:
    std::vector<int> allIds_;
    std::vector<int> shownIds_;
    int kind_ = 0;
};
