/*
 * Checks the table view, which shows rows from a data source and reuses their cells, and the
 * scroll layer that can hold any node. One object acts as data source and delegate; it counts the
 * cells it makes and logs touches, so tests can see both reuse and selection. A test sets the row
 * count if it needs to, builds a table, then moves it by touches or offsets and looks at which
 * rows have cells. As in the scroll views, the top of the content shows at view height minus
 * content height.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "WidgetTestSupport.h"

using engine::Size;
using engine::Vec2;
using engine::ui::TableCell;
using engine::ui::TableFillOrder;
using engine::ui::TableView;

namespace {

// Rows of 40 points (row 3 of none), counting the cells it had to make.
class Rows : public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return {200, 40}; }
    // Row 3 has no height, so ten rows measure 9 x 40 = 360. It tests that an empty row neither
    // shifts the others nor gets a cell.
    Size tableCellSizeForIndex(TableView* table, size_t index) override {
        return index == 3 ? Size(200, 0) : cellSizeForTable(table);
    }
    TableCell* tableCellAtIndex(TableView* table, size_t index) override {
        // A cell that has left the view is taken first, and a new one is made only when none is
        // waiting. That makes the count a direct measure of reuse.
        TableCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableCell::create();
            ++made;
        }
        asked.push_back(index);
        return cell;
    }
    size_t numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->idx()); }
    void tableCellHighlight(TableView*, TableCell*) override { ++highlights; }
    void tableCellUnhighlight(TableView*, TableCell*) override { ++unhighlights; }

    size_t count = 10;
    int made = 0;
    std::vector<size_t> asked;
    std::vector<long> touched;
    int highlights = 0;
    int unhighlights = 0;
};

class TableViewTest : public widgets_test::WidgetTest {
protected:
    // Delegate and fill order are set before reloadData, which reads the rows. A test that wants
    // another row count has to set it before calling this.
    TableView* table(TableFillOrder order) {
        TableView* t = TableView::create(&rows, {200, 100});
        t->setTableDelegate(&rows);
        t->setVerticalFillOrder(order);
        t->reloadData();
        scene->addChild(t);
        return t;
    }
    Rows rows;
};

TEST_F(TableViewTest, BottomUpPutsCellZeroLowestAndShowsTheTop) {
    TableView* t = table(TableFillOrder::BottomUp);
    EXPECT_EQ(t->containerSize(), Size(200, 360));  // nine rows of 40 and one of 0
    // 100 - 360 = -260, which shows the container from y 260 to 360.
    EXPECT_FLOAT_EQ(t->contentOffset().y, -260);
    EXPECT_EQ(t->offsetFromIndex(0), Vec2(0, 0));
    // Rows 0 to 2 take 120 points and the empty row 3 adds none, so row 4 starts at 120.
    EXPECT_EQ(t->offsetFromIndex(4), Vec2(0, 120));
    // The top of the container holds the last rows.
    EXPECT_NE(t->cellAtIndex(9), nullptr);
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    EXPECT_EQ(t->cellAtIndex(3), nullptr);  // zero height: never shown
}

TEST_F(TableViewTest, TopDownPutsCellZeroAtTheTop) {
    TableView* t = table(TableFillOrder::TopDown);
    // Counted from the top, cell 0 starts at 360 - 40 = 320. The visible part from 260 upwards
    // touches rows 0, 1 and 2, while row 6 at 120 is well outside.
    EXPECT_EQ(t->offsetFromIndex(0), Vec2(0, 320));
    ASSERT_NE(t->cellAtIndex(0), nullptr);
    EXPECT_NE(t->cellAtIndex(2), nullptr);
    EXPECT_EQ(t->cellAtIndex(6), nullptr);
}

TEST_F(TableViewTest, ReloadReusesTheCells) {
    TableView* t = table(TableFillOrder::TopDown);
    int made = rows.made;
    EXPECT_GT(made, 0);
    t->reloadData();
    EXPECT_EQ(rows.made, made);
    // The view now shows the container from 0 to 100. That again touches three rows, 7 to 9, so
    // the cells given up at the top are enough.
    t->setContentOffset({0, 0});  // the bottom rows now
    EXPECT_EQ(rows.made, made);
    EXPECT_NE(t->cellAtIndex(9), nullptr);
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
}

TEST_F(TableViewTest, ATapTouchesTheCellAndADragDoesNot) {
    TableView* t = table(TableFillOrder::TopDown);
    touches.press(100, 90);  // the top row: cell 0
    ASSERT_NE(t->touchedCell(), nullptr);
    EXPECT_EQ(t->touchedCell()->idx(), 0);
    touches.release();
    EXPECT_EQ(rows.touched, std::vector<long>{0});
    EXPECT_EQ(t->touchedCell(), nullptr);
    // Height 50 in the view is 50 + 260 = 310 in the container, which lies in row 1, from 280 to
    // 320.
    touches.press(100, 50);
    touches.move(100, 52);
    EXPECT_FALSE(t->isTouchMoved());
    // Two points were still a tap; twenty are a drag. The table lets go of the cell at this
    // moment, not at the release.
    touches.move(100, 70);
    EXPECT_TRUE(t->isTouchMoved());
    EXPECT_EQ(t->touchedCell(), nullptr);
    touches.release();
    EXPECT_EQ(rows.touched.size(), 1u);
    EXPECT_EQ(rows.highlights, 2);
    // The first cell loses its highlight by the release and the second by the drag, so both calls
    // stay paired even when no touch is reported.
    EXPECT_EQ(rows.unhighlights, 2);
}

TEST_F(TableViewTest, ClearedTouchesDoNotGlide) {
    TableView* t = table(TableFillOrder::TopDown);
    touches.press(100, 20);
    touches.move(100, 40);
    touches.move(100, 70);
    Vec2 at = t->contentOffset();
    // The finger is still down and moving fast. Once its touch is forgotten, the release must not
    // start a glide, so the offset stays as it was.
    t->clearActiveTouches();
    touches.release();
    frames.step(10);
    EXPECT_EQ(t->contentOffset(), at);
}

TEST_F(TableViewTest, AnimatedOffsetArrivesOverTheBounceTime) {
    TableView* t = table(TableFillOrder::TopDown);
    t->setContentOffset({0, -100}, true);
    EXPECT_TRUE(t->isAnimatingOffset());
    frames.step(5);
    EXPECT_FLOAT_EQ(t->contentOffset().y, -100);
    // The lowest offset allowed is the view's size minus the container's: 200 - 200 across and 100
    // - 360 = -260 down.
    EXPECT_EQ(t->minContainerOffset(), Vec2(0, -260));
}

TEST_F(TableViewTest, APlainScrollLayerCanScrollALabel) {
    auto* label = engine::Node::create();
    label->setContentSize({200, 300});
    auto* layer = engine::ui::ScrollLayer::create({200, 100}, label);
    layer->setDirection(engine::ui::ScrollLayerDirection::Vertical);
    scene->addChild(layer);
    EXPECT_EQ(layer->container(), label);
    layer->setContentOffset({0, -200});
    touches.press(100, 50);
    touches.move(100, 60);
    touches.move(100, 80);
    // The finger moved 30 points but the content 20. The first move of 10 starts the drag without
    // scrolling, and the second moves -200 to -180.
    EXPECT_FLOAT_EQ(layer->contentOffset().y, -180);
    touches.release();
}

}  // namespace

namespace {

TEST_F(TableViewTest, BouncePastTheTopSpringsBackAfterTheRelease) {
    TableView* t = table(TableFillOrder::TopDown);
    touches.press(100, 50);
    touches.move(100, 40);
    touches.move(100, 20);
    touches.move(100, 0);
    // The table starts at its top, so pulling down goes past the limit of -260 while the finger is
    // held. The spring back waits for the release.
    EXPECT_LT(t->contentOffset().y, -260);
    touches.release();
    frames.step(60);
    EXPECT_FLOAT_EQ(t->contentOffset().y, -260);
    // Without bounce the same pull must be stopped at the limit already during the drag, so the
    // check comes before the release.
    t->setBounceable(false);
    touches.press(100, 50);
    touches.move(100, 40);
    touches.move(100, 0);
    EXPECT_FLOAT_EQ(t->contentOffset().y, -260);
    touches.release();
}

// Fewer rows than the view holds: the rows sit at the view's top, and a tap or a drag released
// leaves them there (they once fell to the view's foot at the release).
TEST_F(TableViewTest, AShortTableStaysAtTheTopAfterATapOrADrag) {
    rows.count = 2;
    TableView* t = table(TableFillOrder::TopDown);
    EXPECT_FLOAT_EQ(t->contentOffset().y, 20);  // 80 of rows in a view of 100
    // Height 90 in the view is 90 - 20 = 70 in the container, inside row 0, which spans 40 to 80.
    touches.tap(100, 90);
    EXPECT_EQ(rows.touched, std::vector<long>{0});
    frames.step(30);
    EXPECT_FLOAT_EQ(t->contentOffset().y, 20);
    touches.press(100, 50);
    touches.move(100, 60);
    touches.move(100, 75);
    touches.release();
    // Two seconds are enough for the rows to return after the drag, and they must come to rest at
    // 20, not at 0.
    frames.step(60);
    EXPECT_FLOAT_EQ(t->contentOffset().y, 20);
}

TEST_F(TableViewTest, TouchesCanBeSwitchedOff) {
    TableView* t = table(TableFillOrder::TopDown);
    t->setTouchEnabled(false);
    touches.tap(100, 90);
    EXPECT_TRUE(rows.touched.empty());
    // The same tap is repeated after switching touches on again, which shows that the first one
    // failed because of the switch and not because it missed the row.
    t->setTouchEnabled(true);
    touches.tap(100, 90);
    EXPECT_EQ(rows.touched, std::vector<long>{0});
}

}  // namespace
