/*
 * Adds touch results, flicks and a long press on cells to a table view. Each touch goes to
 * TouchBase for its results and to TableView for scrolling. On the touched cell, a touch result
 * runs the callback registered for it, while a timed action on the list runs the long-press
 * callback. The two paths share handled_, which is reset when a touch begins and set by the first
 * long press, flick or release result, so that one touch is not answered twice.
 */
#include "ui/TableViewEx.h"

#include "engine/Event.h"
#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Touch.h"
#include "engine/Wait.h"
#include "engine/ui/TableCell.h"
#include "ui/SystemUtils.h"
#include "ui/UISound.h"

// ---- creation ----

TableViewEx* TableViewEx::create(engine::ui::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                 engine::Node* container) {
    return engine::createObject<TableViewEx>(dataSource, viewSize, container);
}

TableViewEx* TableViewEx::create() { return create(nullptr, engine::Size()); }

TableViewEx::~TableViewEx() = default;

bool TableViewEx::init(engine::ui::TableViewDataSource* dataSource, const engine::Size& viewSize,
                       engine::Node* container) {
    if (!engine::ui::TableView::init(dataSource, viewSize, container)) return false;
    // The list is its own table delegate.
    setTableDelegate(this);
    return true;
}

// ---- cell callbacks ----

void TableViewEx::setTouchCallbackFuncForTableCell(TouchResult result, CellCallback callback) {
    cellCallbacks_[result] = std::move(callback);
}

void TableViewEx::removeTouchCallbackFuncAddPosition() { cellCallbacks_.clear(); }

void TableViewEx::setKeepTouchCallbackFuncForTableCell(CellCallback callback, float seconds) {
    // Stored even when the callback is empty. A wait already running keeps the time it was created
    // with.
    keepTouchTime_ = seconds;
    if (!callback) {
        keepTouchCallback_ = nullptr;
        return;
    }
    // The sound is wrapped into the stored callback, and its flag is read when the long press
    // fires, so a later change of the flag still counts.
    keepTouchCallback_ = [this, callback = std::move(callback)](TableViewEx* table, engine::ui::TableCell* cell,
                                                                engine::Touch* touch) {
        if (getKeepSoundFlg()) UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
        callback(table, cell, touch);
    };
}

void TableViewEx::exeCallbackFunc(TouchResult result, engine::Touch* touch) {
    engine::ui::TableCell* cell = touchedCell();
    // A touch that hit no cell has nothing to report.
    if (!cell) return;
    auto it = cellCallbacks_.find(result);
    if (it == cellCallbacks_.end() || !it->second) return;
    // Copies: the callback may replace the callbacks or reload the table.
    CellCallback callback = it->second;
    engine::Handle<engine::ui::TableCell> keepCell(cell);
    callback(this, cell, touch);
}

// ---- cell keep touch ----

void TableViewEx::createKeepTouchCallbackForTableCell(engine::Node* node, engine::Touch* touch) {
    if (!keepTouchCallback_ || !node) return;
    // The touch is held by the wait: it may end (and be forgotten by the dispatcher) first.
    engine::Handle<engine::Touch> held(touch);
    auto* wait = engine::Series::create({engine::Wait::create(keepTouchTime_),
                                         engine::Invoke::create([this, held] { callbackKeepTouchEndForTableCell(held.get()); })});
    // The tag lets removeKeepTouchCallbackForTableCell() stop these waits without touching other
    // actions on the node.
    wait->setTag(kKeepTouchActionTag);
    node->runAction(wait);
}

void TableViewEx::callbackKeepTouchEndForTableCell(engine::Touch* touch) {
    engine::ui::TableCell* cell = touchedCell();
    // The state is judged when the wait runs out, not when it was started: a drag or a flick in
    // the meantime, or a callback removed since, cancels the long press.
    if (!keepTouchCallback_ || !cell || isTouchMoved() || handled_) return;
    // Set before the callback, so the release of this same touch reports neither a flick nor a
    // tap.
    handled_ = true;
    engine::Handle<TableViewEx> keep(this);
    engine::Handle<engine::ui::TableCell> keepCell(cell);
    // A copy, because the callback may set another long-press callback and so destroy the one that
    // is running.
    CellCallback callback = keepTouchCallback_;
    callback(this, cell, touch);
}

void TableViewEx::removeKeepTouchCallbackForTableCell(engine::Node* node) {
    if (node) node->stopAllActionsByTag(kKeepTouchActionTag);
}

// ---- touch ----

bool TableViewEx::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A callback may take the list off the screen: it lives to the end of this touch step.
    engine::Handle<TableViewEx> keep(this);
    // A touch the table refuses starts no waits and reports no results.
    if (!engine::ui::TableView::onTouchBegan(touch, event)) return false;
    // A wait left by an earlier touch would fire into this one (released at 0.3 s, pressed again
    // at 0.5 s: a long press at 1.0 s); every wait still on the list belongs to a touch that is over.
    removeKeepTouchCallbackForTableCell(this);
    std::vector<TouchResult> results;
    TouchBase::onTouchBegan(touch, event, results);
    engine::Node* target = event ? event->currentTarget() : this;
    for (TouchResult r : results) setTouchResult(r, target);
    // A result handler may have taken the list off the stage; the touch stays claimed, but no wait
    // or cell callback is started for it.
    if (!isRunning()) return true;
    createKeepTouchCallback(this);
    // Reset before the wait and the cell callback. The TouchBegan callback does not set it, so the
    // same touch can still become a long press or a tap.
    handled_ = false;
    createKeepTouchCallbackForTableCell(this, touch);
    exeCallbackFunc(TouchBegan, touch);
    return true;
}

void TableViewEx::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Small jitter stops here, before either base class sees it, so a finger that trembles within
    // the threshold can still tap or hold.
    if (!SystemUtils::touchMovedCheck(touch)) return;
    engine::Handle<TableViewEx> keep(this);
    // This stops the wait of TouchBase only. The wait for the cell runs on and checks
    // isTouchMoved() when it fires.
    if (!TouchBase::onTouchMoved(touch, event)) removeKeepTouchCallback(this);
    engine::ui::TableView::onTouchMoved(touch, event);
}

void TableViewEx::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Handle<TableViewEx> keep(this);
    FlickResult flick = NoFlick;
    TouchResult result = NoTouch;
    TouchBase::onTouchEnded(touch, event, flick, result);
    engine::Node* target = event ? event->currentTarget() : this;
    // The flick comes first and claims the touch, so a release that counts as both a flick and a
    // tap reports only the flick.
    if (flick != NoFlick && !handled_) {
        handled_ = true;
        setFlickResult(flick, target);
    }
    // Skipped after a long press, which has set handled_ already.
    if (result != NoTouch && !isTouchMoved() && !handled_) {
        handled_ = true;
        setTouchResult(result, target);
        exeCallbackFunc(result, touch);
        // Its own release then starts no glide.
        clearActiveTouches();
    }
    removeKeepTouchCallback(this);
    // Runs last and in every case, so the table can finish its own handling of the touch.
    engine::ui::TableView::onTouchEnded(touch, event);
}

// ---- cell helpers ----

engine::ui::TableCell* TableViewEx::createTableCell(engine::ui::TableView* table) {
    engine::ui::TableCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) return engine::ui::TableCell::create();
    // A reused cell still carries the content of its earlier row, which would show under the new
    // one.
    cell->removeAllChildren(true);
    return cell;
}

engine::ui::TableCell* TableViewEx::cellAtIndex(engine::ui::TableView* table, size_t index) {
    engine::ui::TableCell* cell = table ? table->cellAtIndex(index) : nullptr;
    // More than a lookup: a cell found here is emptied, so the caller has to fill it again.
    if (cell) cell->removeAllChildren(true);
    return cell;
}

engine::ui::TableCell* TableViewEx::createTableCellEx(engine::ui::TableView* table, size_t index) {
    // Prefers the cell already standing at the index, then one from the reuse queue, then a new
    // one; whichever it is comes back without old content.
    engine::ui::TableCell* cell = cellAtIndex(table, index);
    return cell ? cell : createTableCell(table);
}

// Gives the position in the cell's child list, so the order in which children were added matters.
// Where children overlap, the first in the list wins.
int TableViewEx::getTouchCellSubIndex(engine::ui::TableCell* cell, engine::Touch* touch) {
    if (!cell || !touch) return kNoneSubIndex;
    const std::vector<engine::Node*>& children = cell->children();
    for (size_t i = 0; i < children.size(); ++i) {
        const engine::Node* child = children[i];
        const engine::Rect box(child->toWorldSpaceFromAnchor(child->anchor()), child->contentSize());
        if (box.contains(touch->location())) return static_cast<int>(i);
    }
    return kNoneSubIndex;
}

void TableViewEx::convertNodePosForCellCenterPos(engine::Node* node, const engine::Size& cellSize) {
    if (!node) return;
    // With the anchor at the lower left corner, the position below is that corner. A node of 50 x
    // 40 in a cell of 200 x 100 goes to (75, 30); one wider than the cell gets a negative x and
    // sticks out equally on both sides.
    node->setAnchor({0, 0});
    const engine::Size& size = node->contentSize();
    node->setPosition((cellSize.width - size.width) * 0.5f, (cellSize.height - size.height) * 0.5f);
}
