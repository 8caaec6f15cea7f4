#pragma once

#include <functional>
#include <vector>

#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"

namespace engine::ui {
class Button;
}
class CSLoaderEx;
class ScrollBar;
class UserPresentValue;

// The presents of the box that have not expired, soonest expiry first, ten more at each press of
// the "more" cell. The rows are the present table's records and stay valid until it changes.
class PresentReceiveTableView : public engine::ui::TableView, public engine::ui::TableViewDataSource {
public:
    static constexpr const char* kCellFile = "csb/home/present/00304_home_gift_00_layer.csb";
    static constexpr int kRowsPerPage = 10;
    static constexpr int kBoxSize = 200;
    static constexpr int kSecondsPerDay = 86400;
    using ReceiveCallback = std::function<void(engine::ui::Button* button)>;

    // creation
    static PresentReceiveTableView* create(const engine::Size& viewSize);
    bool initWith(const engine::Size& viewSize);
    PresentReceiveTableView() = default;

    // Loads the unexpired presents and shows the first page.
    void setPresentItems();
    void addScrollBar();
    // Loads the rows again, keeping as many shown as there still are; the number shown.
    int reset();
    void onPushedMoreButton();

    // the table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    ReceiveCallback _receiveCallback;

    // state
    const std::vector<const UserPresentValue*>& rows() const { return _rows; }
    int shownCount() const { return _shownCount; }
    bool hasMoreCell() const { return _shownCount < static_cast<int>(_rows.size()); }

private:
    void loadRows();
    void fillCell(CSLoaderEx* cell, size_t index);

    engine::Size _cellSize;
    std::vector<const UserPresentValue*> _rows;
    int _shownCount = 0;
    ScrollBar* _scrollBar = nullptr;  // beside the table, made once
};
