/*
 * Fills a scrolling table with cells whose content comes from a layout file. init stores the file
 * name before anything can ask for a cell and sets direction, bounce and fill order before
 * reloadData; tableCellAtIndex then reuses a dequeued cell or builds one, and has the subclass
 * fill it.
 */
#include "ui/CSTableView.h"

#include "engine/ui/TableCell.h"
#include "ui/CSLoaderEx.h"

bool CSTableView::init(const std::string& cellFile, const engine::Size& viewSize,
                       engine::ui::ScrollLayerDirection direction, bool bounceable, engine::ui::TableFillOrder order) {
    cellFile_ = cellFile;
    if (!TableViewEx::init(this, viewSize, nullptr)) return false;
    setDirection(direction);
    setBounceable(bounceable);
    setVerticalFillOrder(order);
    reloadData();
    return true;
}

bool CSTableView::init(const std::string& cellFile, const engine::Size& viewSize, bool bounceable) {
    return init(cellFile, viewSize, engine::ui::ScrollLayerDirection::Vertical, bounceable);
}

CSLoaderEx* CSTableView::layoutOf(engine::ui::TableCell* cell) {
    return cell ? dynamic_cast<CSLoaderEx*>(cell->childByTag(CSLoaderEx::kRootTag)) : nullptr;
}

engine::ui::TableCell* CSTableView::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    engine::ui::TableCell* cell = table->dequeueCell();
    CSLoaderEx* layout = nullptr;
    if (cell) {
        layout = layoutOf(cell);
    } else {
        cell = createTableCellEx(table, index);
        layout = CSLoaderEx::createNode(cellFile_);
        if (layout) cell->addChild(layout, 0, CSLoaderEx::kRootTag);
    }
    // Runs for new and reused cells alike, since a reused layout still shows its earlier index.
    csbDataConvert(layout, index);
    return cell;
}

engine::Rect CSTableView::viewRectInWorld() const {
    const engine::Size& view = viewSize();
    // Steps back from the anchor to the rectangle's origin: a 200 by 100 view at (300, 200) with
    // anchor (0.5, 0.5) gives (200, 150).
    engine::Vec2 corner{position().x - view.width * anchor().x, position().y - view.height * anchor().y};
    if (parent()) corner = parent()->toWorldSpace(corner);
    return {corner.x, corner.y, view.width, view.height};
}
