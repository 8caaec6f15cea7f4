#pragma once

#include <vector>

#include "data/master/ChaosWordMasterValueEx.h"
#include "ui/CSTableView.h"

// Every chaos word of the master table, three to a row in id order: an owned word written out,
// another masked, the frames past the last word hidden.
class ChaosWordList : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/room/TableChaosWordListScene.csb";
    static constexpr engine::Size kCellSize{420.0f, 30.5f};
    static constexpr engine::Size kViewSize{440.0f, 240.0f};
    static constexpr size_t kWordsPerRow = 3;

    static ChaosWordList* create() { return engine::createObject<ChaosWordList>(); }
    bool init() override;
    using CSTableView::init;
    ChaosWordList() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    // One row more than the full rows: 6 words make 3 rows, the last one empty.
    size_t numberOfCellsInTableView(engine::ui::TableView*) override;
    void csbDataConvert(CSLoaderEx* layout, size_t row) override;

private:
    std::vector<ChaosWordMasterValueEx> words_;
};
