/*
 * Supplies table rows with a loaded layout: a recycled cell comes back with the layout found under
 * its fixed child name, while a cell without one gets the layout loaded and attached.
 */
#include "shop/LayoutTableCell.h"

#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "ui/CSLoaderEx.h"

CSLoaderEx* LayoutTableCell::layoutOf(engine::ui::TableCell* cell) {
    return cell ? dynamic_cast<CSLoaderEx*>(cell->childByName(kLayerName)) : nullptr;
}

engine::ui::TableCell* LayoutTableCell::dequeue(engine::ui::TableView* table, const std::string& file,
                                                CSLoaderEx*& layout, bool* made) {
    if (made) *made = false;
    engine::ui::TableCell* cell = table ? table->dequeueCell() : nullptr;
    layout = layoutOf(cell);
    if (!cell) cell = engine::ui::TableCell::create();
    // A null `layout` beside a valid cell means the load failed.
    if (!cell || layout) return cell;
    layout = CSLoaderEx::createNode(file);
    if (!layout) return cell;
    cell->addChild(layout, 0, kLayerName);
    if (made) *made = true;
    return cell;
}
