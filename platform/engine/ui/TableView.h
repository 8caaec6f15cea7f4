#pragma once

#include <vector>

#include "engine/RefCounted.h"
#include "engine/ui/ScrollLayer.h"

namespace engine::ui {

class TableCell;
class TableViewDataSource;
class TableViewDelegate;

// Which end of a vertical table cell 0 sits at.
enum class TableFillOrder { TopDown, BottomUp };

// A scroll layer of cells from a data source. Only the cells in view exist; a cell that scrolls
// out of view goes to a queue of free cells, which the data source reuses through `dequeueCell`.
// A vertical table fills from the bottom by default (cell 0 lowest), or from the top.
// The cell under the finger at a press is the touched cell until the finger drags the table or
// lifts; lifting it without a drag reports the cell as touched.
class TableView : public ScrollLayer {
public:
    // creation
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    bool init(TableViewDataSource* dataSource, const Size& viewSize, Node* container);
    TableView() = default;

    // data (neither is retained)
    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* dataSource() const { return dataSource_; }
    void setTableDelegate(TableViewDelegate* delegate);
    TableViewDelegate* tableDelegate() const { return tableDelegate_; }

    // layout
    void setVerticalFillOrder(TableFillOrder order);
    TableFillOrder verticalFillOrder() const { return fillOrder_; }
    // Rebuilds from the data source: every cell goes to the free queue, the cells in view are
    // asked for again. The offset is kept unless the direction changed since the last reload.
    void reloadData();

    // cells
    // A free cell for reuse, or null.
    TableCell* dequeueCell();
    // The cell shown at the index, or null.
    TableCell* cellAtIndex(size_t index) const;
    // Asks the data source for the cell at the index again.
    void updateCellAtIndex(size_t index);
    // The cell under the finger, or null.
    TableCell* touchedCell() const { return touchedCell_; }
    size_t freeCellCount() const { return freed_.size(); }
    // Where the cell at the index sits in the container (its bottom-left corner).
    Vec2 offsetFromIndex(size_t index) const;
    // The index of the cell at a point of the container, or -1.
    long indexFromOffset(const Vec2& point) const;

    // touch
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void didScroll() override;

private:
    bool vertical() const { return direction() != ScrollLayerDirection::Horizontal; }
    Size cellSize(size_t index);
    void updateCellPositions();
    void updateContentSize();
    void showCell(TableCell* cell, size_t index);
    void recycle(TableCell* cell);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    TableFillOrder fillOrder_ = TableFillOrder::BottomUp;
    std::vector<float> positions_;         // cell starts along the axis, one more than the cells
    std::vector<TableCell*> used_;         // children of the container
    std::vector<Handle<TableCell>> freed_;
    TableCell* touchedCell_ = nullptr;
    ScrollLayerDirection lastDirection_ = ScrollLayerDirection::None;
    bool reloading_ = false;
};

}  // namespace engine::ui
