#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Value.h"
#include "engine/ui/TableViewDataSource.h"
#include "ui/CSLoaderEx.h"

namespace engine::ui {
class TableView;
}
class PresentHost;

// The presents already received, newest first, fetched from the server each time the present
// box shows this view.
class PresentHistoryLayer : public CSLoaderEx, public engine::ui::TableViewDataSource {
public:
    static constexpr const char* kLayoutFile = "csb/home/present/HistoryLayer.csb";
    static constexpr const char* kCellFile = "csb/home/present/HistoryTableViewCell.csb";
    static constexpr const char* kHistoryPath = "/present/history.php";
    static constexpr const char* kDateFormat = "y/n/j\nG:i";

    // One received present.
    struct HistoryData {
        int kind = 0;
        int value1 = 0;
        int value2 = 0;
        std::string comment;
        long insertDate = 0;

        explicit HistoryData(const engine::ValueMap& row);
        // Later receipts first.
        bool operator<(const HistoryData& other) const { return insertDate > other.insertDate; }
    };

    // creation
    static PresentHistoryLayer* create(PresentHost* scene);
    bool init(PresentHost* scene);
    PresentHistoryLayer() = default;
    ~PresentHistoryLayer() override;

    void onReceiveHistory(engine::ValueMap& reply);

    // the table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    const std::deque<HistoryData>& rows() const { return _rows; }
    engine::ui::TableView* tableView() const { return _tableView; }

private:
    PresentHost* _scene = nullptr;  // the owner
    engine::Size _cellSize;
    std::deque<HistoryData> _rows;
    engine::ui::TableView* _tableView = nullptr;  // in "frame"
    // Lives as long as the layer: a history answered after it went is dropped.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
