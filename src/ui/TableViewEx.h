#pragma once

#include <functional>
#include <map>

#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDelegate.h"
#include "ui/TouchBase.h"

namespace engine::ui {
class TableViewDataSource;
}  // namespace engine::ui

// The extension family of scroll views: a table view (engine::ui::TableView, on ScrollLayer)
// that reports TouchBase results on the whole list and per cell, and a keep-touch call for a
// cell held still for a while. One touch gives at most one of a flick, a cell touch result or a
// cell keep-touch call; a flick wins over a touch result at the same release. Moves of 5 points
// or less are no moves at all: they neither scroll the list nor cancel a tap.
class TableViewEx : public engine::ui::TableView, public TouchBase, public engine::ui::TableViewDelegate {
public:
    using CellCallback = std::function<void(TableViewEx*, engine::ui::TableCell*, engine::Touch*)>;

    // No child of a cell lies under the finger.
    static constexpr int kNoneSubIndex = -1;

    // creation
    static TableViewEx* create(engine::ui::TableViewDataSource* dataSource, const engine::Size& viewSize,
                               engine::Node* container = nullptr);
    static TableViewEx* create();
    // The list becomes its own table delegate.
    bool init(engine::ui::TableViewDataSource* dataSource, const engine::Size& viewSize, engine::Node* container);
    using engine::ui::TableView::init;
    TableViewEx() = default;
    ~TableViewEx() override;

    // cell callbacks
    void setTouchCallbackFuncForTableCell(TouchResult result, CellCallback callback);
    void removeTouchCallbackFuncAddPosition();
    // The tap sound goes before the callback while the keep sound flag is set (read when it fires).
    void setKeepTouchCallbackFuncForTableCell(CellCallback callback, float seconds);
    virtual bool getKeepSoundFlg() const { return keepSound_; }
    virtual void setKeepSoundFlg(bool keep) { keepSound_ = keep; }
    // Calls the callback of `result` with the touched cell, when there is one.
    void exeCallbackFunc(TouchResult result, engine::Touch* touch);

    // cell keep touch: a wait tagged kKeepTouchActionTag on `node`, as TouchBase's own
    void createKeepTouchCallbackForTableCell(engine::Node* node, engine::Touch* touch);
    void callbackKeepTouchEndForTableCell(engine::Touch* touch);
    void removeKeepTouchCallbackForTableCell(engine::Node* node);

    // delegate: a tap on a cell is reported through the cell callbacks instead
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override {}

    // The list's own listener (TouchBase keeps none of its own here).
    void setSwallowTouches(bool swallow) { engine::ui::TableView::setSwallowTouches(swallow); }
    bool isHandled() const { return handled_; }

    // the touch handlers
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // cell helpers
    // A free cell of the table emptied of its children, or a new one.
    static engine::ui::TableCell* createTableCell(engine::ui::TableView* table);
    // The cell shown at the index emptied of its children, or null.
    static engine::ui::TableCell* cellAtIndex(engine::ui::TableView* table, size_t index);
    using engine::ui::TableView::cellAtIndex;
    static engine::ui::TableCell* createTableCellEx(engine::ui::TableView* table, size_t index);
    // Which child of the cell (by its place among the children) lies under the touch, or
    // kNoneSubIndex. A child's box starts at its anchor point in world space.
    static int getTouchCellSubIndex(engine::ui::TableCell* cell, engine::Touch* touch);
    // Centres the node in a cell of that size, anchored at its bottom-left corner.
    static void convertNodePosForCellCenterPos(engine::Node* node, const engine::Size& cellSize);

private:
    std::map<TouchResult, CellCallback> cellCallbacks_;
    CellCallback keepTouchCallback_;
    float keepTouchTime_ = 0;
    bool handled_ = false;
    bool keepSound_ = true;
};
