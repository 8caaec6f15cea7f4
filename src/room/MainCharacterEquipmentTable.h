#pragma once

#include "ui/CSTableView.h"

// The four avatar slots, one row each by kind (weapon, head, body, other): the worn avatar's
// name and icon with the carried skill and bonuses, or the kind's label for an empty slot.
class MainCharacterEquipmentTable : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/room/TableCellMainCharacterEquipmentScene.csb";
    static constexpr engine::Size kCellSize{279.5f, 65.0f};
    static constexpr engine::Size kViewSize{290.0f, 260.0f};
    static constexpr size_t kRows = 4;
    // A comment of an avatar that carries another's bonuses.
    static constexpr engine::Color4 kSewnColor{30, 80, 220, 255};

    static MainCharacterEquipmentTable* create() { return engine::createObject<MainCharacterEquipmentTable>(); }
    bool init() override;
    using CSTableView::init;
    MainCharacterEquipmentTable() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return kRows; }
    void csbDataConvert(CSLoaderEx* layout, size_t kind) override;
};
