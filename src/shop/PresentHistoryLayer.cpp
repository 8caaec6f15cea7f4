/*
 * Fetches the received presents and lists them in a table. init loads the layout, measures a cell
 * and posts the request; the table itself is made in onReceiveHistory, once the rows are parsed
 * and sorted. From then on the table pulls its cells from this layer, which is its data source and
 * owns the rows. The host's loading cover goes up in init and comes down with the reply.
 */
#include "shop/PresentHistoryLayer.h"

#include <algorithm>
#include <new>

#include "core/HttpClientEx.h"
#include "data/ini/ItemUtils.h"
#include "data/master/RowReader.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "lib/DateTime.h"
#include "shop/LayoutTableCell.h"
#include "shop/PresentHost.h"
#include "ui/ScrollBar.h"

PresentHistoryLayer::HistoryData::HistoryData(const engine::ValueMap& row) {
    const RowReader read(row);
    kind = read.getInt("kind");
    value1 = read.getInt("value1");
    value2 = read.getInt("value2");
    comment = read.getString("comment");
    insertDate = read.getInt("insert_date");
}

PresentHistoryLayer* PresentHistoryLayer::create(PresentHost* scene) {
    return engine::createObject<PresentHistoryLayer>(scene);
}

// The table is a child node and is let go by the base class, after this class's rows are gone;
// without a data source it can't call back into them.
PresentHistoryLayer::~PresentHistoryLayer() {
    if (_tableView) _tableView->setDataSource(nullptr);
}

bool PresentHistoryLayer::init(PresentHost* scene) {
    _scene = scene;
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    // cellSizeForTable needs a size before any cell exists, so one layout is loaded just to be
    // measured; the handle releases it on return.
    engine::Handle<CSLoaderEx> sample(CSLoaderEx::createNode(kCellFile));
    if (sample && sample->root()) _cellSize = sample->root()->contentSize();
    std::weak_ptr<char> alive = _alive;
    HttpClientEx::getInstance()->sendPost(kHistoryPath, [this, alive](engine::ValueMap& reply) {
        if (!alive.expired()) onReceiveHistory(reply);
    });
    if (_scene) _scene->showLoadingLayer();
    return true;
}

void PresentHistoryLayer::onReceiveHistory(engine::ValueMap& reply) {
    if (_scene) _scene->hideLoadingLayer();
    // An empty reply leaves the two nodes hidden below as the layout has them, and no table is
    // made.
    if (reply.empty()) return;
    setVisibleFromNameList({"frame.card_7_2", "frame.Text_1"}, false, false);
    for (const auto& [key, value] : reply) {
        // The keys are ignored, and entries that aren't maps are skipped.
        if (value.type() == engine::Value::Type::Map) _rows.emplace_back(value.asValueMap());
    }
    std::stable_sort(_rows.begin(), _rows.end());
    engine::Node* frame = searchChild("frame");
    if (!frame || _tableView) return;
    const engine::Size size = frame->contentSize();
    // The table takes 98% of the frame: a frame 500 wide gives a table 490 wide, placed at x = 5 +
    // 5 = 10.
    _tableView = engine::ui::TableView::create(this, engine::Size(size.width * 0.98f, size.height * 0.98f));
    if (!_tableView) return;
    _tableView->setPosition(size.width * 0.01f + 5, size.height * 0.01f);
    frame->addChild(_tableView);
    if (ScrollBar* bar = ScrollBar::create(_tableView, ScrollBar::kImagePathDefault, false, 5)) frame->addChild(bar);
    _tableView->reloadData();
}

engine::Size PresentHistoryLayer::cellSizeForTable(engine::ui::TableView*) { return _cellSize; }

size_t PresentHistoryLayer::numberOfCellsInTableView(engine::ui::TableView*) { return _rows.size(); }

engine::ui::TableCell* PresentHistoryLayer::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    CSLoaderEx* layout = nullptr;
    engine::ui::TableCell* cell = LayoutTableCell::dequeue(table, kCellFile, layout);
    // The index is reversed because cell 0 is at the bottom: with 3 rows sorted newest first, cell
    // 0 shows _rows[2], the oldest, and cell 2 shows _rows[0].
    if (!layout || index >= _rows.size()) return cell;
    // Bottom-up fill: the first row sits at the top.
    const HistoryData& row = _rows[_rows.size() - 1 - index];
    layout->replaceSprite("Frame.Icon", ItemUtils::createIconPath(row.kind, row.value1));
    layout->setLabelString("Frame.Title.Name", ItemUtils::getName(row.kind, row.value1));
    layout->setLabelString("Frame.Title.Num",
                           std::to_string(ItemUtils::getNum(row.kind, row.value1, row.value2)) +
                               ItemUtils::getUnitName(row.kind));
    layout->setLabelString("Frame.Info.Text", row.comment);
    layout->setLabelString("Frame.Date", qfn::DateTime::format(kDateFormat, row.insertDate));
    return cell;
}
