#pragma once

#include <functional>
#include <string>

#include "engine/Value.h"
#include "engine/ui/TableViewDataSource.h"

class CSLoaderEx;
namespace engine {
class Node;
}

// What the ring exchange's two lists share: offers read from a JSON text, shown in
// "csb/store/RingTableViewCell.csb" cells with the first offer on top, and an exchange button
// that is usable exactly when the player's rings reach the offer's price. A plain object the
// screen owns.
class RingExchangeSceneBaseRingDataSrc : public engine::ui::TableViewDataSource {
public:
    static constexpr const char* kCellFile = "csb/store/RingTableViewCell.csb";
    static constexpr const char* kExchangeText = "交換";
    static constexpr const char* kShortageId = "shortage";
    using ExchangeCallback = std::function<void(engine::Node*)>;

    ~RingExchangeSceneBaseRingDataSrc() override = default;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return cellSize_; }
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override = 0;

    // Reads the offers of a JSON array text; a text that does not parse is told ("JSON parse
    // error") and the list keeps the offers it had.
    void initWithData(const std::string& text);
    void setExchangeCallback(ExchangeCallback callback) { exchange_ = std::move(callback); }

protected:
    virtual void setupData(const engine::ValueVector& offers) = 0;
    // Fills the cell with the offer of that number (reply order).
    virtual void setupCellLayer(CSLoaderEx* cell, size_t offer) = 0;
    // The cell's exchange button, usable with the offer (its user data) when the rings reach the price.
    void setupExchangeButton(CSLoaderEx* cell, int price, void* offer);

private:
    engine::Size cellSize_;
    ExchangeCallback exchange_;
};
