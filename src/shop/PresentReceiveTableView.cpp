/*
 * Lists the presents in pages, those that end soonest first, as its own data source. loadRows
 * takes the sorted rows from UserPresent, and _shownCount says how many of them have cells; a last
 * "more" cell follows while some are held back. setPresentItems starts at the first page,
 * onPushedMoreButton adds a page, and reset reloads after a receipt while keeping the scroll
 * position. The rows are pointers to UserPresent's values, so reset must run after presents are
 * deleted there.
 */
#include "shop/PresentReceiveTableView.h"

#include <algorithm>
#include <new>

#include "data/ini/ItemUtils.h"
#include "data/master/GameUtils.h"
#include "data/user/UserPresent.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "lib/StrUtils.h"
#include "shop/LayoutTableCell.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"

PresentReceiveTableView* PresentReceiveTableView::create(const engine::Size& viewSize) {
    auto* view = new (std::nothrow) PresentReceiveTableView();
    if (view && view->initWith(viewSize)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool PresentReceiveTableView::initWith(const engine::Size& viewSize) {
    if (!engine::ui::TableView::init(this, viewSize, nullptr)) return false;
    setVerticalFillOrder(engine::ui::TableFillOrder::TopDown);
    engine::Handle<CSLoaderEx> sample(CSLoaderEx::createNode(kCellFile));
    if (sample && sample->root()) _cellSize = sample->root()->contentSize();
    return true;
}

void PresentReceiveTableView::loadRows() {
    _rows = UserPresent::_instance ? UserPresent::_instance->getValuesAsArray() : std::vector<const UserPresentValue*>();
    // Presents with the same end date keep the order UserPresent gave them.
    std::stable_sort(_rows.begin(), _rows.end(), [](const UserPresentValue* a, const UserPresentValue* b) {
        return a->end_date() < b->end_date();
    });
}

void PresentReceiveTableView::setPresentItems() {
    loadRows();
    _shownCount = std::min(static_cast<int>(_rows.size()), kRowsPerPage);
    reloadData();
    // The table was made before its rows: show their top.
    setContentOffset({0, minContainerOffset().y}, false);
}

void PresentReceiveTableView::addScrollBar() {
    if (_scrollBar || !parent()) return;
    _scrollBar = ScrollBar::create(this, ScrollBar::kImagePathDefault, false, 5);
    if (_scrollBar) parent()->addChild(_scrollBar);
}

int PresentReceiveTableView::reset() {
    loadRows();
    // Never grows the list: a player who had opened more pages keeps them, as far as rows remain.
    _shownCount = std::min(static_cast<int>(_rows.size()), _shownCount);
    const engine::Vec2 offset = contentOffset();
    reloadData();
    // Fewer rows make the content shorter and raise the minimum offset. If it goes from -600 to
    // -400, an old offset of -600 is moved to -400, so no blank space shows above the first row.
    setContentOffset({offset.x, std::max(offset.y, minContainerOffset().y)}, false);
    return _shownCount;
}

void PresentReceiveTableView::onPushedMoreButton() {
    const int before = _shownCount;
    _shownCount = std::min(static_cast<int>(_rows.size()), _shownCount + kRowsPerPage);
    // Counts the cells gained, to keep the visible rows in place. If a page were 20 rows and there
    // were 45, going from 20 to 40 adds 20 cells; going from 40 to 45 adds 5 rows but loses the
    // "more" cell, so 4.
    int added = _shownCount - before;
    // The "more" cell itself goes once every row is shown.
    if (!hasMoreCell()) --added;
    const engine::Vec2 offset = contentOffset();
    reloadData();
    // The content grows at its lower end, so the offset drops by the height of the added cells.
    setContentOffset({offset.x, offset.y - _cellSize.height * static_cast<float>(added)}, false);
}

engine::Size PresentReceiveTableView::cellSizeForTable(engine::ui::TableView*) { return _cellSize; }

size_t PresentReceiveTableView::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<size_t>(_shownCount) + (hasMoreCell() ? 1 : 0);
}

engine::ui::TableCell* PresentReceiveTableView::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    CSLoaderEx* layout = nullptr;
    bool made = false;
    engine::ui::TableCell* cell = LayoutTableCell::dequeue(table, kCellFile, layout, &made);
    if (!layout) return cell;
    // Callbacks are bound once, when a cell is made; a reused cell keeps them. The receive button
    // therefore carries its present as user data, which fillCell renews for each row.
    if (made) {
        layout->setCommonButtonCallbackShort("more_btn", [this](engine::Node*) { onPushedMoreButton(); });
        layout->setCommonButtonCallbackShort("frame02_1.Button_1", [this](engine::Node* sender) {
            if (_receiveCallback) _receiveCallback(dynamic_cast<engine::ui::Button*>(sender));
        });
    }
    fillCell(layout, index);
    return cell;
}

void PresentReceiveTableView::fillCell(CSLoaderEx* cell, size_t index) {
    // The index just past the shown rows is the "more" cell. Both parts are switched every time,
    // because a reused cell may have had the other role.
    const bool isRow = index < static_cast<size_t>(_shownCount) && index < _rows.size();
    cell->setVisibleFromNameList({"frame02_1"}, isRow, true);
    cell->setVisibleFromNameList({"more_btn"}, !isRow, true);
    if (!isRow) return;
    const UserPresentValue* present = _rows[index];
    const int kind = present->kind();
    const int value1 = present->value(1);
    cell->replaceSprite("frame02_1.icon", ItemUtils::createIconPath(kind, value1));
    cell->setLabelString("frame02_1.Image_1_0.name", ItemUtils::getName(kind, value1));
    cell->setLabelString("frame02_1.Image_1_0.count",
                         qfn::StrUtils::numberFormat(ItemUtils::getNum(kind, value1, present->value(2))) +
                             ItemUtils::getUnitName(kind));
    const long left = present->end_date() - GameUtils::now();
    // Part days are dropped: a day and a half left reads 1, and less than a day reads 0.
    cell->setLabelString("frame02_1.remaining_days", qfn::StrUtils::numberFormat(left / kSecondsPerDay));
    cell->setLabelString("frame02_1.Image_1_0_1.comment", present->comment());
    if (auto* button = cell->searchChild<engine::ui::Button>("frame02_1.Button_1")) {
        button->setUserData(const_cast<UserPresentValue*>(present));
    }
    const int rows = static_cast<int>(_rows.size());
    // Marks as many rows as exceed the box size, starting with those that end soonest. If the box
    // size is 200, 203 rows mark indexes 0 to 2, and 200 rows mark none.
    const bool over = rows > kBoxSize && static_cast<int>(index) < rows - kBoxSize;
    cell->setVisibleFromNameList({"frame02_1.bese_specification_frame04_4"}, over, false);
}
