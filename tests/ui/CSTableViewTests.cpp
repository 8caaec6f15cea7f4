/*
 * Runs a table view whose rows come from a layout file and checks how cells are filled, reused and
 * measured by a scroll bar. ShopTable supplies the row count and size and logs each request to
 * fill a row, so a test can see which layout node was handed over for which index. Scrolling is
 * done by setting the container offset directly. The scroll bar picks up a changed row count when
 * a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TableCell.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSTableView.h"
#include "ui/ScrollBar.h"
#include "LayoutNodeFixture.h"
#include "ListTestSupport.h"

using engine::Size;
using engine::ui::TableCell;

namespace {

// A shop table of `count` rows from the list cell layout: each row names its item, counts ten
// per index and marks index 7 as new.
class ShopTable : public CSTableView {
public:
    static ShopTable* create(const std::string& file, const Size& view, size_t count) {
        return engine::createObject<ShopTable>(file, view, count);
    }
    // The count is stored before the base class sets itself up, so that a row count asked for
    // during that setup is already right.
    bool init(const std::string& file, const Size& view, size_t count) {
        this->count = count;
        return CSTableView::init(file, view);
    }
    using CSTableView::init;

    Size cellSizeForTable(engine::ui::TableView*) override { return {440, 70}; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return count; }
    // The call is logged before the null check, so rows without a layout are recorded too. The
    // "New" mark is set for every index, not just switched on at 7; otherwise a cell reused from
    // row 7 would keep showing it.
    void csbDataConvert(CSLoaderEx* layout, size_t index) override {
        converted.push_back({layout, index});
        if (!layout) return;
        layout->setLabelString("Name", "item " + std::to_string(index));
        layout->setLabelStringFromInt("Count", static_cast<int>(index) * 10);
        layout->setVisibleFromNameList({"New"}, index == 7, false);
    }

    struct Convert {
        CSLoaderEx* layout;
        size_t index;
    };
    size_t count = 0;
    // In call order, so back() is the row filled last.
    std::vector<Convert> converted;
};

class CSTableViewTest : public uitest::UiFixture {
protected:
    // Shows the row at `index` alone in a one-row view.
    void showRow(ShopTable* table, size_t index) {
        // Rows are 70 high and the smallest offset shows the top row. With ten rows in a 70-high
        // view that is 70 - 700 = -630, so row 7 needs -630 + 490 = -140.
        table->setContentOffset({0, table->minContainerOffset().y + 70.0f * static_cast<float>(index)});
    }
};

TEST_F(CSTableViewTest, AReusedCellShowsOnlyItsNewIndex) {
    ShopTable* table = ShopTable::create(uitest::fixture("list_cell.csb"), {440, 70}, 10);
    ASSERT_NE(table, nullptr);
    table->setPosition(64, 100);
    scene->addChild(table);
    EXPECT_EQ(table->direction(), engine::ui::ScrollLayerDirection::Vertical);
    EXPECT_EQ(table->verticalFillOrder(), engine::ui::TableFillOrder::TopDown);
    EXPECT_TRUE(table->isBounceable());

    showRow(table, 7);
    TableCell* cell = table->cellAtIndex(7);
    ASSERT_NE(cell, nullptr);
    CSLoaderEx* layout = CSTableView::layoutOf(cell);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(uitest::textAt("Name", cell), "item 7");
    EXPECT_EQ(uitest::textAt("Count", cell), "70");
    EXPECT_TRUE(support::SceneQuery::isShown(support::SceneQuery::find("New", cell)));

    // The one cell goes to the free queue and comes back for row 2 with the same layout node.
    showRow(table, 2);
    // A row scrolled out of view has no cell, so the lookup gives null.
    EXPECT_EQ(table->cellAtIndex(7), nullptr);
    ASSERT_EQ(table->cellAtIndex(2), cell);
    // Still one child: the layout is filled again and not added a second time.
    EXPECT_EQ(cell->childCount(), 1u);
    EXPECT_EQ(CSTableView::layoutOf(cell), layout);
    EXPECT_EQ(table->converted.back().layout, layout);
    EXPECT_EQ(table->converted.back().index, 2u);
    EXPECT_EQ(uitest::textAt("Name", cell), "item 2");
    EXPECT_EQ(uitest::textAt("Count", cell), "20");
    EXPECT_FALSE(support::SceneQuery::isShown(support::SceneQuery::find("New", cell)));
}

TEST_F(CSTableViewTest, ACellFileThatDoesNotLoadGivesANullLayoutNode) {
    // One fixture is present but unreadable as a layout, the other does not exist; the table must
    // treat both alike.
    for (const char* file : {"broken.csb", "nothing.csb"}) {
        ShopTable* table = ShopTable::create(uitest::fixture(file), {440, 140}, 5);
        ASSERT_NE(table, nullptr) << file;
        scene->addChild(table);
        // The table still asks for its rows to be filled, but hands over null in place of a
        // layout. An override of csbDataConvert therefore has to check for it.
        ASSERT_FALSE(table->converted.empty()) << file;
        for (const auto& c : table->converted) EXPECT_EQ(c.layout, nullptr) << file;
        TableCell* cell = table->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->childCount(), 0u);
        // Scrolling on reuses the empty cells.
        table->setContentOffset({0, 0});
        frames.step();
        EXPECT_EQ(table->converted.back().layout, nullptr);
    }
}

TEST_F(CSTableViewTest, AScrollBarMeasuresAgainInTheFrameAfterTheCellCountChanges) {
    // Screens make the bar through the layout node that holds the list.
    CSLoaderEx* screen = CSLoaderEx::createNode(uitest::fixture("loader_basic.csb"));
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    ShopTable* table = ShopTable::create(uitest::fixture("list_cell.csb"), {440, 140}, 4);
    // The bar is looked up by this name under the screen's root, so naming and adding the table
    // must come before createScrollBar().
    table->setName("List");
    table->setPosition(64, 60);
    screen->root()->addChild(table);
    ScrollBar* bar = screen->createScrollBar("List", true, 2);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isTable());
    EXPECT_EQ(bar->parent(), screen->root());
    frames.step();
    EXPECT_EQ(bar->cellCount(), 4);
    // The thumb takes the share of the view that the content fills: four rows are 280 high, so 140
    // * 140 / 280 = 70.
    EXPECT_FLOAT_EQ(bar->thumbLength(), 140 * 140 / 280.0f);

    // Only the number changes, with no reloadData(): the bar asks the table for its count again in
    // the next frame. Ten rows are 700 high, which gives a thumb of 28 and a range of 700 - 140 =
    // 560.
    table->count = 10;
    frames.step();
    EXPECT_EQ(bar->cellCount(), 10);
    EXPECT_FLOAT_EQ(bar->thumbLength(), 140 * 140 / 700.0f);
    EXPECT_FLOAT_EQ(bar->scrollRange(), 560);
    EXPECT_TRUE(bar->isVisible());

    // Rows that fit hide the bar.
    table->count = 2;
    table->reloadData();
    frames.step();
    // Two rows are exactly as high as the view, 140, so there is nothing to scroll; the limit
    // itself counts as fitting.
    EXPECT_EQ(bar->cellCount(), 2);
    EXPECT_FALSE(bar->isVisible());
}

}  // namespace
