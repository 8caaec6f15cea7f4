#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/Touch.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine::ui {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new (std::nothrow) TableView();
    if (table && table->init(dataSource, viewSize, container)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    if (!ScrollLayer::init(viewSize, container)) return false;
    dataSource_ = dataSource;
    setDirection(ScrollLayerDirection::Vertical);
    updateCellPositions();
    updateContentSize();
    return true;
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (!used_.empty()) reloadData();
}

Size TableView::cellSize(size_t index) {
    return dataSource_ ? dataSource_->tableCellSizeForIndex(this, index) : Size();
}

void TableView::updateCellPositions() {
    size_t count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    positions_.assign(count + 1, 0);
    float at = 0;
    for (size_t i = 0; i < count; ++i) {
        positions_[i] = at;
        Size s = cellSize(i);
        at += std::max(0.0f, vertical() ? s.height : s.width);
    }
    positions_[count] = at;
}

void TableView::updateContentSize() {
    float total = positions_.empty() ? 0 : positions_.back();
    Size view = viewSize();
    setContainerSize(vertical() ? Size(view.width, total) : Size(total, view.height));
    if (lastDirection_ != direction()) {
        // A new direction shows the start of the table: the left end, or the top.
        reloading_ = true;
        if (direction() == ScrollLayerDirection::Horizontal) setContentOffset({0, 0});
        else setContentOffset({0, minContainerOffset().y});
        reloading_ = false;
        lastDirection_ = direction();
    }
}

Vec2 TableView::offsetFromIndex(size_t index) const {
    if (index + 1 >= positions_.size()) return {};
    float start = positions_[index];
    if (!vertical()) return {start, 0};
    if (fillOrder_ == TableFillOrder::BottomUp) return {0, start};
    float height = positions_[index + 1] - start;
    return {0, containerSize().height - start - height};
}

long TableView::indexFromOffset(const Vec2& point) const {
    size_t count = positions_.empty() ? 0 : positions_.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        float length = positions_[i + 1] - positions_[i];
        if (length <= 0) continue;
        Vec2 origin = offsetFromIndex(i);
        float along = vertical() ? point.y - origin.y : point.x - origin.x;
        if (along >= 0 && along < length) return static_cast<long>(i);
    }
    return -1;
}

void TableView::reloadData() {
    for (TableCell* cell : std::vector<TableCell*>(used_)) recycle(cell);
    used_.clear();
    touchedCell_ = nullptr;
    updateCellPositions();
    updateContentSize();
    if (dataSource_ && dataSource_->numberOfCellsInTableView(this) > 0) didScroll();
}

TableCell* TableView::dequeueCell() {
    if (freed_.empty()) return nullptr;
    // The queue's reference goes to the release pool: the caller adds the cell somewhere this frame.
    TableCell* cell = freed_.front().get();
    cell->retain();
    freed_.erase(freed_.begin());
    cell->autorelease();
    return cell;
}

TableCell* TableView::cellAtIndex(size_t index) const {
    for (TableCell* cell : used_) {
        if (cell->idx() == static_cast<long>(index)) return cell;
    }
    return nullptr;
}

void TableView::recycle(TableCell* cell) {
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    if (cell == touchedCell_) touchedCell_ = nullptr;
    freed_.emplace_back(cell);
    cell->reset();
    used_.erase(std::remove(used_.begin(), used_.end(), cell), used_.end());
    if (cell->parent() == container()) container()->removeChild(cell, true);
}

void TableView::showCell(TableCell* cell, size_t index) {
    cell->setAnchor({0, 0});
    cell->setPosition(offsetFromIndex(index));
    cell->setIdx(static_cast<long>(index));
    if (cell->parent() != container()) {
        if (cell->parent()) cell->removeFromParent(false);
        container()->addChild(cell);
    }
    if (std::find(used_.begin(), used_.end(), cell) == used_.end()) used_.push_back(cell);
}

void TableView::updateCellAtIndex(size_t index) {
    if (!dataSource_ || index + 1 >= positions_.size()) return;
    if (TableCell* old = cellAtIndex(index)) recycle(old);
    TableCell* cell = dataSource_->tableCellAtIndex(this, index);
    if (cell) showCell(cell, index);
}

void TableView::didScroll() {
    if (reloading_ || !dataSource_) {
        ScrollLayer::didScroll();
        return;
    }
    size_t count = positions_.empty() ? 0 : positions_.size() - 1;
    // The window of the container in view.
    Vec2 offset = contentOffset();
    Size view = viewSize();
    float lo = vertical() ? -offset.y : -offset.x;
    float hi = lo + (vertical() ? view.height : view.width);
    std::vector<bool> wanted(count, false);
    for (size_t i = 0; i < count; ++i) {
        float length = positions_[i + 1] - positions_[i];
        if (length <= 0) continue;
        Vec2 origin = offsetFromIndex(i);
        float start = vertical() ? origin.y : origin.x;
        wanted[i] = start < hi && start + length > lo;
    }
    for (TableCell* cell : std::vector<TableCell*>(used_)) {
        long idx = cell->idx();
        if (idx < 0 || static_cast<size_t>(idx) >= count || !wanted[static_cast<size_t>(idx)]) recycle(cell);
    }
    for (size_t i = 0; i < count; ++i) {
        if (wanted[i] && !cellAtIndex(i)) updateCellAtIndex(i);
    }
    ScrollLayer::didScroll();
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollLayer::onTouchBegan(touch, event)) return false;
    if (activeTouchCount() == 1) {
        long index = indexFromOffset(container()->toNodeSpace(touch->location()));
        touchedCell_ = index >= 0 ? cellAtIndex(static_cast<size_t>(index)) : nullptr;
        if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    } else if (touchedCell_) {
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touchedCell_);
        touchedCell_ = nullptr;
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollLayer::onTouchMoved(touch, event);
    if (touchedCell_ && isTouchMoved()) {
        TableCell* cell = touchedCell_;
        touchedCell_ = nullptr;
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (touchedCell_) {
        TableCell* cell = touchedCell_;
        touchedCell_ = nullptr;
        Handle<TableCell> keep(cell);
        if (tableDelegate_ && isInView(touch->location())) {
            tableDelegate_->tableCellUnhighlight(this, cell);
            tableDelegate_->tableCellTouched(this, cell);
        } else if (tableDelegate_) {
            tableDelegate_->tableCellUnhighlight(this, cell);
        }
    }
    ScrollLayer::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollLayer::onTouchCancelled(touch, event);
    if (touchedCell_) {
        TableCell* cell = touchedCell_;
        touchedCell_ = nullptr;
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
    }
}

}  // namespace engine::ui
