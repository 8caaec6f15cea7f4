#pragma once

#include <vector>

#include "ui/CSTableView.h"

// The warehouse's menu: five rows, equipment and avatars with their counts out of the box's 500,
// then materials, important items and cards by name only. Its owner acts on a tapped row.
class WarehouseSceneTable : public CSTableView {
public:
    enum ButtonKind : int {
        kButtonEquipment = 0,
        kButtonAvatar = 1,
        kButtonMaterial = 2,
        kButtonUseItem = 3,
        kButtonCard = 4,
    };

    static constexpr int kBoxMax = 500;
    static constexpr engine::Size kViewSize{285, 210};
    static constexpr engine::Size kCellSize{285, 62.5f};
    static constexpr const char* kCellFile = "csb/land/LandWarehouseMenuLayer.csb";

    static WarehouseSceneTable* create() { return engine::createObject<WarehouseSceneTable>(); }
    bool init() override;
    using CSTableView::init;
    WarehouseSceneTable() = default;

    const std::vector<ButtonKind>& getRows() const { return rows_; }

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return cellSize_; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return rows_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

private:
    engine::Size cellSize_;
    std::vector<ButtonKind> rows_;
};
