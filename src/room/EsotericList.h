#pragma once

#include "data/user/UserEsotericValueEx.h"
#include "ui/CSTableView.h"

class TableViewEx;

// The owned esoteric skills in the order the sort popup chose: name, reading, comment, kind,
// chant speed, rank and level; the set skill framed, new ones marked, those the intelligence
// does not reach greyed. A hold opens the skill's detail.
class EsotericList : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/room/TableEsotericListScene.csb";
    static constexpr engine::Size kCellSize{418.0f, 76.0f};
    static constexpr engine::Size kViewSize{418.0f, 250.0f};
    static constexpr float kHoldSeconds = 1.0f;

    static EsotericList* create() { return engine::createObject<EsotericList>(); }
    bool init() override;
    using CSTableView::init;
    EsotericList() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override;
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    // A copy of the row at that place of the list, sorted now; an empty row past the end.
    UserEsotericValueEx getData(size_t index) const;
    void callbackTouchTableCellKeep(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
};
