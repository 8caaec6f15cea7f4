/*
 * Drives an icon grid and a one-column list with simulated touches on a running scene and checks
 * what their callbacks receive. The fixture's callbacks append (row, column) pairs to two vectors,
 * so a test presses, steps the engine time, releases and then compares the vectors and the number
 * of tap cues. Touch timing follows the stepped frames, which lets a test stop just short of a
 * limit and then cross it. Icons are looked up in the scene by name, so a list must be added to
 * the scene before it can be touched.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/TableCell.h"
#include "ui/ListTableBase.h"
#include "ListTestSupport.h"
#include "UiFixture.h"

using engine::Node;
using engine::Vec2;
using engine::ui::TableCell;
using support::SceneQuery;
using support::TouchInjector;

namespace {

using Cell = std::pair<int, int>;

// The callbacks capture the fixture and write into its vectors, which add up over a whole test: a
// second gesture is checked against the first one's entries too. The grid pointer is a plain one
// and keeps nothing alive.
class IconGridTest : public uitest::UiFixture {
protected:
    // A grid of `count` icons, centred across the screen, recording taps and long presses.
    uitest::IconGrid* makeGrid(int count) {
        grid = uitest::IconGrid::create(
            count, [this](int row, int column) { taps.emplace_back(row, column); },
            [this](int row, int column) { longPresses.emplace_back(row, column); });
        // The cell is 440 wide and the screen 568, so (568 - 440) / 2 = 64 puts its middle at 284.
        grid->setPositionX(64);
        scene->addChild(grid);
        return grid;
    }

    // Takes the running data index, not a row and column: icon 8 is row 1, column 3. The icon is
    // looked up afresh at each call, so the point follows a list that has scrolled.
    Vec2 iconAt(int index) const { return TouchInjector::centreOnScreen(SceneQuery::find("icon" + std::to_string(index))); }

    uitest::IconGrid* grid = nullptr;
    std::vector<Cell> taps;
    std::vector<Cell> longPresses;
};

TEST_F(IconGridTest, TwelveIconsMakeThreeRowsOfFiveCentredOnTheCell) {
    makeGrid(12);
    // Rows are rounded up: 5 + 5 + 2 icons need a third, partly filled row.
    EXPECT_EQ(grid->numberOfCellsInTableView(grid), 3u);
    EXPECT_EQ(grid->viewSize(), ItemListTableBase::kDefaultTableSize);
    EXPECT_EQ(grid->cellSizeForTable(grid), engine::Size(440, 70));
    EXPECT_FLOAT_EQ(grid->positionY(), 10);

    // Row 0 sits at the top of the view, and its icons 1.2 icon widths apart about the centre.
    TableCell* first = grid->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->childCount(), 5u);
    const float widths[] = {-2.4f, -1.2f, 0, 1.2f, 2.4f};
    for (int i = 0; i < 5; ++i) {
        Node* icon = first->children()[static_cast<size_t>(i)];
        EXPECT_EQ(icon->name(), "icon" + std::to_string(i));
        // positionX is the icon's left edge. Adding half its width of 60 and taking off half the
        // cell's 440 gives its distance from the middle: column 0 is at x = 46, and 46 + 30 - 220
        // = -144 = -2.4 * 60.
        EXPECT_NEAR(icon->positionX() + 30 - 220, widths[i] * 60, 1e-3) << "column " << i;
        EXPECT_FLOAT_EQ(icon->positionY(), 5);
    }
    // The point (0, 70) is the cell's top left corner, and 233 is the height from the grid's lower
    // edge to the top of the view. Three rows take just 210 points, so this also shows that a
    // short list hangs from the top and not from the bottom.
    EXPECT_FLOAT_EQ(first->toWorldSpace({0, 70}).y, 10 + 233);

    // The last row holds icons 10 and 11 and three empty slots.
    TableCell* last = grid->cellAtIndex(2);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->childCount(), 2u);
    EXPECT_EQ(last->children()[1]->name(), "icon11");
    // Row 2, column 1 is index 2 * 5 + 1 = 11, the last icon; column 2 would be 12, one past the
    // end. The form with one argument takes that index directly.
    EXPECT_TRUE(grid->checkIndex(2, 1));
    EXPECT_FALSE(grid->checkIndex(2, 2));
    EXPECT_FALSE(grid->checkIndex(12));

    // A tap where the third icon of the last row would be reports nothing and plays nothing.
    const Vec2 emptySlot(iconAt(7).x, iconAt(11).y);
    touches.tap(emptySlot);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(uitest::tapCues(), 0u);
    // Between two icons is no icon either.
    touches.tap({(iconAt(0).x + iconAt(1).x) / 2, iconAt(0).y});
    EXPECT_TRUE(taps.empty());
}

TEST_F(IconGridTest, ATapReportsRowAndColumnWithTheTapCueOnce) {
    makeGrid(12);
    touches.press(iconAt(8));
    // Well under the second that makes a long press, so the release counts as a tap. Index 8 gives
    // row 8 / 5 = 1 and column 8 % 5 = 3.
    frames.stepSeconds(0.2f);
    touches.release();
    EXPECT_EQ(taps, std::vector<Cell>{Cell(1, 3)});
    EXPECT_EQ(uitest::tapCues(), 1u);
    EXPECT_TRUE(longPresses.empty());
}

TEST_F(IconGridTest, AHoldIsOneLongPressWithTheCueAndItsReleaseIsNoTap) {
    makeGrid(12);
    touches.press(iconAt(6));
    // Stops a tenth short of the one-second wait; the next step completes it while the finger is
    // still down.
    frames.stepSeconds(0.9f);
    EXPECT_TRUE(longPresses.empty());
    frames.stepSeconds(0.1f);
    EXPECT_EQ(longPresses, std::vector<Cell>{Cell(1, 1)});
    EXPECT_EQ(uitest::tapCues(), 1u) << "the keep sound";
    // Holding on for another second shows that the wait does not start over after it has fired.
    frames.stepSeconds(1.0f);
    touches.release();
    EXPECT_EQ(longPresses.size(), 1u);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(uitest::tapCues(), 1u);

    // Without the keep sound the long press comes silently.
    grid->setKeepSoundFlg(false);
    frames.stepSeconds(1.0f);
    touches.press(iconAt(0));
    frames.stepSeconds(1.0f);
    touches.release();
    EXPECT_EQ(longPresses, (std::vector<Cell>{Cell(1, 1), Cell(0, 0)}));
    // Still the one cue from the first hold, as the counter runs on through the test.
    EXPECT_EQ(uitest::tapCues(), 1u);
    EXPECT_TRUE(taps.empty());
}

TEST_F(IconGridTest, AnEarlierTouchsWaitDoesNotCutTheNextHoldShort) {
    makeGrid(12);
    // The wait this press starts must end with its release, or it would report during the second
    // hold, when that is just half a second old.
    touches.press(iconAt(2));
    frames.stepSeconds(0.3f);
    touches.release();
    EXPECT_EQ(taps, std::vector<Cell>{Cell(0, 2)});
    frames.stepSeconds(0.2f);
    touches.press(iconAt(4));  // at 0.5 s
    frames.stepSeconds(0.9f);  // 1.4 s: the first touch's wait would have fired at 1.0 s
    EXPECT_TRUE(longPresses.empty());
    frames.stepSeconds(0.1f);  // 1.5 s: a full second of this hold
    EXPECT_EQ(longPresses, std::vector<Cell>{Cell(0, 4)});
    touches.release();
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(IconGridTest, SmallMovesAreNoMovesButADragCancelsTapAndLongPress) {
    makeGrid(40);  // 8 rows: more than the view holds
    const Vec2 before = grid->contentOffset();

    // Four points: the list stays and the tap counts.
    touches.press(iconAt(1));
    touches.move(iconAt(1) + Vec2(0, 4));
    frames.stepSeconds(0.2f);
    touches.release();
    EXPECT_EQ(grid->contentOffset(), before);
    EXPECT_EQ(taps, std::vector<Cell>{Cell(0, 1)});

    // A drag scrolls the list; neither the tap at release nor the long press of the hold.
    frames.stepSeconds(1.0f);
    // Saved once because icon 7 moves along with the list during the drag; asking again would give
    // a shifted point.
    const Vec2 start = iconAt(7);
    touches.press(start);
    // The first move passes the small-move limit and the second carries the drag on.
    touches.move(start + Vec2(0, 8));
    touches.move(start + Vec2(0, 30));
    // Longer than the one-second wait, so a long press that the drag had not cancelled would show
    // up here.
    frames.stepSeconds(1.2f);
    touches.release();
    EXPECT_GT(grid->contentOffset().y, before.y);
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_TRUE(longPresses.empty());
}

TEST_F(IconGridTest, AFastSwipeIsAFlickAndNoTap) {
    makeGrid(40);
    std::vector<TouchBase::FlickResult> flicks;
    grid->setFlickCallbackFunc(TouchBase::FlickUp, [&](Node*) { flicks.push_back(TouchBase::FlickUp); });
    const Vec2 start = iconAt(11);
    touches.press(start);
    touches.move(start + Vec2(0, 10));
    touches.move(start + Vec2(0, 40));
    // A single frame between the last move and the release keeps this a swipe. The 40 points are
    // 12.5 % of the screen height of 320.
    frames.step();
    touches.release();
    EXPECT_EQ(flicks, std::vector<TouchBase::FlickResult>{TouchBase::FlickUp});
    EXPECT_EQ(grid->getFlickResult(), TouchBase::FlickUp);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(grid->isHandled());
}

// A popup that closes on a choice takes the list with it from inside the list's own callback.
TEST_F(IconGridTest, ACallbackMayTakeTheListOffTheScreen) {
    // The lambdas read the grid member when they run, after create() has returned and the new list
    // is stored in it.
    grid = uitest::IconGrid::create(
        12, [this](int row, int column) { taps.emplace_back(row, column); grid->removeFromParent(); },
        [this](int row, int column) { longPresses.emplace_back(row, column); grid->removeFromParent(); });
    scene->addChild(grid);
    // Kept as a point because the icon is gone from the scene after the tap. The second grid sits
    // at the same place, so the point serves for it too.
    const Vec2 icon = iconAt(3);
    touches.tap(icon);
    EXPECT_EQ(taps, std::vector<Cell>{Cell(0, 3)});
    EXPECT_EQ(uitest::tapCues(), 1u);
    EXPECT_EQ(SceneQuery::find("icon3"), nullptr);
    // Runs on for a while so that anything the removed list had left scheduled would come due
    // within the test.
    frames.step(40);

    grid = uitest::IconGrid::create(
        12, nullptr, [this](int row, int column) { longPresses.emplace_back(row, column); grid->removeFromParent(); });
    scene->addChild(grid);
    touches.press(icon);
    frames.stepSeconds(1.0f);
    EXPECT_EQ(longPresses, std::vector<Cell>{Cell(0, 3)});
    // The list left the scene during the hold, so this release arrives after its removal.
    touches.release();
    frames.step(40);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(IconGridTest, CellCallbacksGetTheTouchedCellAndAPressGetsItsOwn) {
    makeGrid(12);
    std::vector<std::pair<TouchBase::TouchResult, long>> seen;
    grid->setTouchCallbackFuncForTableCell(TouchBase::TouchBegan, [&](TableViewEx* table, TableCell* cell, engine::Touch*) {
        EXPECT_EQ(table, grid);
        // The cell's idx is its row: icon 9 is in row 1. The entry is there before the release,
        // and the tap callback still runs afterwards.
        seen.emplace_back(TouchBase::TouchBegan, cell->idx());
    });
    touches.press(iconAt(9));
    EXPECT_EQ(seen, (std::vector<std::pair<TouchBase::TouchResult, long>>{{TouchBase::TouchBegan, 1}}));
    touches.release();
    EXPECT_EQ(taps, std::vector<Cell>{Cell(1, 4)});
    // With the callbacks cleared a tap reaches nobody.
    grid->removeTouchCallbackFuncAddPosition();
    // Keeps the second tap on the same icon from counting as a double touch.
    frames.stepSeconds(1.0f);
    touches.tap(iconAt(9));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(taps.size(), 1u);
}

// A one-column list of 300 x 40 rows named "row<index>".
class Rows : public ListTableBase {
public:
    static Rows* create(int count, Callback tap, Callback longPress) {
        return engine::createObject<Rows>(count, std::move(tap), std::move(longPress));
    }
    // The count is stored before the base init() so that getDataMax() already gives the right
    // answer if the base asks for it there.
    bool init(int count, Callback tap, Callback longPress) {
        this->count = count;
        return ListTableBase::init(std::move(tap), std::move(longPress), 50);
    }
    using ListTableBase::init;

    Node* createData(int index) override {
        auto* row = engine::ColorLayer::create({60, 80, 120, 255}, 300, 40);
        row->setName("row" + std::to_string(index));
        return row;
    }
    int getDataMax() override { return count; }

    int count = 0;
};

TEST_F(IconGridTest, AListTakesMostOfTheScreenAndReportsTheDataIndexSilently) {
    std::vector<int> tapped, held;
    Rows* rows = Rows::create(
        20, [&](int index) { tapped.push_back(index); }, [&](int index) { held.push_back(index); });
    scene->addChild(rows);
    // The view is 80 % of the screen's 568 in width and 70 % of its 320 in height, and starts 10 %
    // up, at 32.
    EXPECT_NEAR(rows->viewSize().width, 454.4f, 1e-3);
    EXPECT_FLOAT_EQ(rows->viewSize().height, 224);
    EXPECT_EQ(rows->position(), Vec2(0, 32));
    EXPECT_EQ(rows->numberOfCellsInTableView(rows), 20u);

    // The single node sits at the centre of its cell.
    Node* third = SceneQuery::find("row2");
    ASSERT_NE(third, nullptr);
    EXPECT_NEAR(third->positionX(), (454.4f - 300) / 2, 1e-3);
    // The row is 40 high in a cell of 50, the height passed to init(), which leaves (50 - 40) / 2
    // = 5 below it.
    EXPECT_FLOAT_EQ(third->positionY(), 5);

    touches.tap(TouchInjector::centreOnScreen(third));
    EXPECT_EQ(tapped, std::vector<int>{2});
    // Unlike the icon grid, this list plays no cue for a tap, though its long press below does.
    EXPECT_EQ(uitest::tapCues(), 0u);
    frames.stepSeconds(1.0f);
    touches.press(TouchInjector::centreOnScreen(SceneQuery::find("row1")));
    frames.stepSeconds(1.0f);
    touches.release();
    EXPECT_EQ(held, std::vector<int>{1});
    EXPECT_EQ(uitest::tapCues(), 1u) << "the keep sound";
    EXPECT_EQ(tapped.size(), 1u);
}

}  // namespace
