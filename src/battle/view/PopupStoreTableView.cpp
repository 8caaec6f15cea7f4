/*
 * Feeds the store's rows to a table view, creating cells when none can be reused and refilling
 * them otherwise. It keeps its own copy of the packs, since rows are filled again during
 * scrolling.
 */
#include "battle/view/PopupStoreTableView.h"

#include "battle/view/PopupStoreCellNode.h"
#include "engine/ui/TableCell.h"

PopupStoreTableView* PopupStoreTableView::create(const PopupStoreData::DataSetList& packs, engine::Node* coverLayer) {
    return engine::createObject<PopupStoreTableView>(packs, coverLayer);
}

PopupStoreTableView::~PopupStoreTableView() = default;

bool PopupStoreTableView::init(const PopupStoreData::DataSetList& packs, engine::Node* coverLayer) {
    if (packs.empty()) return false;
    packs_ = packs;
    coverLayer_ = coverLayer;
    // This row serves only to measure the frame, and every cell then gets that size plus the
    // margin. Packs, cover layer and cell size are set before the table loads because
    // tableCellAtIndex reads them.
    PopupStoreCellNode* measure = PopupStoreCellNode::create(packs_.front(), coverLayer_);
    if (!measure) return false;
    const engine::Size frame = measure->getContentSize();
    cellSize_ = engine::Size(frame.width + kCellMargin, frame.height + kCellMargin);
    if (!TableViewEx::init(this, engine::Size(cellSize_.width, kViewHeight), nullptr)) return false;
    setVerticalFillOrder(engine::ui::TableFillOrder::TopDown);
    setPosition(0, 0);
    reloadData();
    return true;
}

engine::ui::TableCell* PopupStoreTableView::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    const PopupStoreData::DataSet& pack = packAt(index);
    engine::ui::TableCell* cell = table->dequeueCell();
    if (cell) {
        // The row is found by the name it was added under below.
        if (auto* row = cell->childByName<PopupStoreCellNode>(kCellNodeName)) row->setViewData(pack, coverLayer_);
        return cell;
    }
    cell = engine::ui::TableCell::create();
    if (!cell) return nullptr;
    if (PopupStoreCellNode* row = PopupStoreCellNode::create(pack, coverLayer_)) {
        // The row sits at the cell's centre, which spreads the margin around it.
        row->setPosition(cellSize_.width * 0.5f, cellSize_.height * 0.5f);
        cell->addChild(row, 0, kCellNodeName);
    }
    return cell;
}
