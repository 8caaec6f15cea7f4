/*
 * Builds the table shared by both shop lists and turns table rows into offer numbers. The subclass
 * supplies the offer count and fills a cell; it must have its offers ready before init, because
 * init loads the table.
 */
#include "shop/ProductsPurchaseListLayer.h"

#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "shop/LayoutTableCell.h"
#include "ui/ScrollBar.h"

bool ProductsPurchaseListLayer::init(const std::string& file) {
    if (!CSLoaderEx::init(file, nullptr)) return false;
    engine::Node* panel = searchChild(kPanelPath);
    if (!panel) return false;
    // The cell's height is its frame's (the node tagged 1) plus a margin, its width the panel's.
    if (CSLoaderEx* measure = CSLoaderEx::createNode(kCellFile)) {
        engine::Node* root = measure->root();
        engine::Node* frame = root ? root->childByTag(1) : nullptr;
        cellSize_ = engine::Size(panel->contentSize().width, (frame ? frame->contentSize().height : 0) + 5);
    }
    table_ = engine::ui::TableView::create(this, panel->contentSize());
    if (!table_) return false;
    panel->addChild(table_);
    table_->reloadData();
    if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0)) panel->addChild(bar);
    return true;
}

engine::Size ProductsPurchaseListLayer::cellSizeForTable(engine::ui::TableView*) { return cellSize_; }

engine::ui::TableCell* ProductsPurchaseListLayer::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    CSLoaderEx* layer = nullptr;
    engine::ui::TableCell* cell = LayoutTableCell::dequeue(table, kCellFile, layer);
    // Without a layout to fill, or with a row past the end of the offers, the cell is returned
    // unfilled.
    if (!layer || index >= offerCount()) return cell;
    layer->setPosition(engine::Vec2(cellSize_.width / 2, cellSize_.height / 2));
    // The table fills from the bottom: the first offer of the reply is the top row.
    attachCellLayer(layer, offerCount() - 1 - index);
    return cell;
}

CSLoaderEx* ProductsPurchaseListLayer::cellOfOffer(size_t offer) const {
    if (!table_ || offer >= offerCount()) return nullptr;
    // The same reversal as in tableCellAtIndex; the two must change together.
    engine::ui::TableCell* cell = table_->cellAtIndex(offerCount() - 1 - offer);
    return cell ? LayoutTableCell::layoutOf(cell) : nullptr;
}

// Null until the layer has been added to its screen, so callers check it.
engine::Node* ProductsPurchaseListLayer::screen() const { return parent(); }
