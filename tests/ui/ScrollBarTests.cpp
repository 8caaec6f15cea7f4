#include <gtest/gtest.h>

#include <string>

#include "engine/Sprite.h"
#include "engine/ui/ScrollLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "ui/CSLoaderEx.h"
#include "ui/Scale3Sprite.h"
#include "support/PathMissFailures.h"
#include "ui/ScrollBar.h"
#include "ui/ScrollBarHorizontal.h"
#include "UiFixture.h"

using engine::Size;
using engine::Vec2;
using engine::ui::TableView;

namespace {

// `count` rows (or columns) of one size.
class Cells : public engine::ui::TableViewDataSource {
public:
    explicit Cells(Size size) : size(size) {}
    Size cellSizeForTable(TableView*) override { return size; }
    engine::ui::TableCell* tableCellAtIndex(TableView* table, size_t) override {
        engine::ui::TableCell* cell = table->dequeueCell();
        return cell ? cell : engine::ui::TableCell::create();
    }
    size_t numberOfCellsInTableView(TableView*) override { return count; }

    Size size;
    size_t count = 10;
};

// Where the thumb's drawn top is, in the bar's space.
float thumbTop(const Scale3Sprite* thumb) {
    return thumb->positionY() + thumb->part(Scale3Sprite::kPartsSecondCap)->positionY() + thumb->capLength();
}

float thumbRight(const Scale3Sprite* thumb) {
    return thumb->positionX() + thumb->part(Scale3Sprite::kPartsSecondCap)->positionX() + thumb->capLength();
}

class ScrollBarTest : public uitest::UiFixture {
protected:
    // A 200-high table of ten 50-high rows, cell 0 at the top, at (100, 60).
    TableView* verticalTable() {
        TableView* table = TableView::create(&rows, {200, 200});
        table->setDirection(engine::ui::ScrollLayerDirection::Vertical);
        table->setVerticalFillOrder(engine::ui::TableFillOrder::TopDown);
        table->reloadData();
        table->setPosition(100, 60);
        scene->addChild(table);
        return table;
    }

    Cells rows{Size(200, 50)};
    Cells columns{Size(100, 60)};
};

TEST_F(ScrollBarTest, VerticalBarFollowsATableAndShrinksWhileBouncing) {
    TableView* table = verticalTable();
    ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, true, 4);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    EXPECT_TRUE(bar->isTable());
    EXPECT_FLOAT_EQ(bar->thumbLength(), 80);
    EXPECT_FLOAT_EQ(bar->travel(), 120);
    EXPECT_FLOAT_EQ(bar->scrollRange(), 300);
    // Outside: its top-left corner a margin right of the view's top-right corner.
    EXPECT_EQ(bar->anchor(), Vec2(0, 1));
    EXPECT_EQ(bar->position(), Vec2(304, 260));
    EXPECT_EQ(bar->contentSize(), Size(4, 200));  // the default art's track is 4 points wide
    EXPECT_FLOAT_EQ(bar->track()->positionX(), 2);
    EXPECT_FLOAT_EQ(thumbTop(bar->track()), 200);

    // A fresh table shows its top: the thumb sits at the top of the track.
    frames.step();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 120);
    EXPECT_FLOAT_EQ(bar->thumbBodyLength(), 80);

    // A finger pulls the list 30 points past its top (the first move past 5 points only starts
    // the drag): p = 1.1, the thumb gives up 12 and keeps its top at the track's top.
    touches.press(200, 200);
    touches.move(200, 194);
    touches.move(200, 164);
    frames.step();
    ASSERT_FLOAT_EQ(table->contentOffset().y, -330);
    EXPECT_FLOAT_EQ(bar->thumbBodyLength(), 68);
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 132);
    EXPECT_FLOAT_EQ(thumbTop(bar->thumb()), 200);

    // Released, the list springs back and the thumb with it.
    touches.release();
    frames.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->thumbBodyLength(), 80);
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 120);

    struct Case {
        float offset;
        float body;
        float y;
    };
    const Case cases[] = {
        {-150, 80, 60},  // half way
        {0, 80, 0},      // the bottom of the content
        {30, 68, 0},     // 30 past the bottom: shrinks against the bottom of the track
        {-300, 80, 120},
    };
    for (const Case& c : cases) {
        table->setContentOffset({0, c.offset});
        frames.step();
        EXPECT_FLOAT_EQ(bar->thumbBodyLength(), c.body) << "offset " << c.offset;
        EXPECT_FLOAT_EQ(bar->thumb()->positionY(), c.y) << "offset " << c.offset;
    }
}

TEST_F(ScrollBarTest, VerticalBarMeasuresAgainWhenTheCellsChangeAndHidesWhenTheyFit) {
    TableView* table = verticalTable();
    ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, false, 2);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    // Inside: its top-right corner a margin left of the view's top-right corner.
    EXPECT_EQ(bar->anchor(), Vec2(1, 1));
    EXPECT_EQ(bar->position(), Vec2(298, 260));

    // More cells are noticed in the next frame, before the table reloads.
    rows.count = 20;
    frames.step();
    EXPECT_EQ(bar->cellCount(), 20);
    EXPECT_FLOAT_EQ(bar->thumbLength(), 40);
    EXPECT_FLOAT_EQ(bar->travel(), 160);
    table->reloadData();
    frames.step();
    EXPECT_FLOAT_EQ(bar->thumbLength(), 40);

    // Content that fits (150 of 200, then none at all) hides the bar.
    for (size_t count : {size_t(3), size_t(0)}) {
        rows.count = count;
        table->reloadData();
        frames.step();
        EXPECT_FALSE(bar->isVisible()) << count << " rows";
        EXPECT_FLOAT_EQ(bar->travel(), 0) << count << " rows";
        EXPECT_FLOAT_EQ(bar->thumbLength(), 200) << count << " rows";
    }

    rows.count = 10;
    table->reloadData();
    frames.step();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->thumbLength(), 80);
    EXPECT_FLOAT_EQ(thumbTop(bar->track()), 200);
}

TEST_F(ScrollBarTest, VerticalBarFollowsAWidgetScrollViewAndAPlainScrollLayer) {
    auto* view = engine::ui::ScrollView::create();
    view->setContentSize({200, 150});
    view->setInnerContainerSize({200, 450});
    view->setAnchor({0, 0});
    view->setPosition(50, 20);
    scene->addChild(view);
    ScrollBar* bar = ScrollBar::create(view, ScrollBar::kImagePathDefault, true, 0);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    EXPECT_FALSE(bar->isTable());
    EXPECT_FLOAT_EQ(bar->thumbLength(), 50);
    EXPECT_EQ(bar->position(), Vec2(250, 170));
    frames.step();
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 100);  // a fresh container shows its top
    view->jumpToBottom();
    frames.step(2);
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 0);
    // A grown container re-measures the bar.
    view->setInnerContainerSize({200, 600});
    frames.step();
    EXPECT_FLOAT_EQ(bar->thumbLength(), 37.5f);

    auto* layer = engine::ui::ScrollLayer::create({100, 100});
    layer->setContainerSize({100, 400});
    layer->setContentOffset({0, -300});
    scene->addChild(layer);
    ScrollBar* plain = ScrollBar::create(layer, ScrollBar::kImagePathDefault, true, 0);
    ASSERT_NE(plain, nullptr);
    scene->addChild(plain);
    EXPECT_FALSE(plain->isTable());
    EXPECT_FLOAT_EQ(plain->thumbLength(), 25);
    frames.step();
    EXPECT_FLOAT_EQ(plain->thumb()->positionY(), 75);
}

TEST_F(ScrollBarTest, HorizontalBarFollowsATableAlongItsBottom) {
    columns.count = 8;  // 800 wide in a 300-wide view
    TableView* table = TableView::create(&columns, {300, 60});
    table->setDirection(engine::ui::ScrollLayerDirection::Horizontal);
    table->reloadData();
    table->setPosition(20, 100);
    scene->addChild(table);
    ScrollBarHorizontal* bar = ScrollBarHorizontal::create(table, ScrollBarHorizontal::kImagePathDefault, true);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    EXPECT_TRUE(bar->isTable());
    // Below: hangs from the view's lower-left corner.
    EXPECT_EQ(bar->anchor(), Vec2(0, 1));
    EXPECT_EQ(bar->position(), Vec2(20, 100));
    EXPECT_EQ(bar->contentSize(), Size(300, 4));
    EXPECT_FLOAT_EQ(bar->thumbLength(), 112.5f);
    EXPECT_FLOAT_EQ(bar->travel(), 187.5f);
    EXPECT_FLOAT_EQ(bar->scrollRange(), 500);
    EXPECT_FLOAT_EQ(thumbRight(bar->track()), 300);

    struct Case {
        float offset;
        float body;
        float x;
    };
    const Case cases[] = {
        {0, 112.5f, 0},          // the left end
        {-250, 112.5f, 93.75f},  // half way
        {-500, 112.5f, 187.5f},  // the right end
        {-550, 93.75f, 206.25f}, // 50 past the right end: shrinks against the track's end
        {50, 93.75f, 0},         // 50 past the left end
    };
    for (const Case& c : cases) {
        table->setContentOffset({c.offset, 0});
        frames.step();
        EXPECT_FLOAT_EQ(bar->thumbBodyLength(), c.body) << "offset " << c.offset;
        EXPECT_FLOAT_EQ(bar->thumb()->positionX(), c.x) << "offset " << c.offset;
    }
    // Shrunk past the right end, the thumb keeps its right end at the track's.
    table->setContentOffset({-550, 0});
    frames.step();
    EXPECT_FLOAT_EQ(thumbRight(bar->thumb()), 300);

    // Content that fits keeps the bar, its thumb spanning the whole track.
    columns.count = 2;
    table->reloadData();
    frames.step();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->travel(), 0);
    EXPECT_FLOAT_EQ(bar->thumbBodyLength(), 300);
    EXPECT_FLOAT_EQ(bar->thumb()->positionX(), 0);
}

TEST_F(ScrollBarTest, HorizontalBarOnAWidgetScrollViewLiesInsideWhenNotBelow) {
    auto* view = engine::ui::ScrollView::create();
    view->setDirection(engine::ui::ScrollDirection::Horizontal);
    view->setContentSize({300, 60});
    view->setInnerContainerSize({600, 60});
    view->setAnchor({0, 0});
    view->setPosition(10, 200);
    scene->addChild(view);
    ScrollBarHorizontal* bar = ScrollBarHorizontal::create(view, ScrollBarHorizontal::kImagePathDefault, false);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    EXPECT_EQ(bar->anchor(), Vec2(0, 0));
    EXPECT_EQ(bar->position(), Vec2(10, 200));
    EXPECT_FLOAT_EQ(bar->thumbLength(), 150);
    view->jumpToRight();
    frames.step(2);
    EXPECT_FLOAT_EQ(bar->thumb()->positionX(), 150);
    // The view moved and widened: the bar follows it there.
    view->setPosition(40, 210);
    view->setContentSize({400, 60});
    frames.step();
    EXPECT_EQ(bar->position(), Vec2(40, 210));
    EXPECT_FLOAT_EQ(bar->contentSize().width, 400);
    EXPECT_FLOAT_EQ(bar->thumbLength(), 400 * 400 / 600.0f);
}

TEST_F(ScrollBarTest, BarOutlivesAViewRemovedBeforeIt) {
    TableView* table = verticalTable();
    ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, true, 0);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    frames.step();
    // The screen rebuilds its list and drops the old one; the old bar still runs its frames.
    table->removeFromParent();
    frames.step(3);
    EXPECT_FLOAT_EQ(bar->thumbLength(), 80);
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 120);
    bar->removeFromParent();
    frames.step();
}

TEST_F(ScrollBarTest, CreateFailsWithoutAView) {
    EXPECT_EQ(ScrollBar::create(static_cast<TableView*>(nullptr), ScrollBar::kImagePathDefault, true, 0), nullptr);
    EXPECT_EQ(ScrollBar::create(static_cast<engine::ui::ScrollView*>(nullptr), ScrollBar::kImagePathDefault, true, 0),
              nullptr);
    EXPECT_EQ(ScrollBarHorizontal::create(static_cast<engine::ui::ScrollLayer*>(nullptr),
                                          ScrollBarHorizontal::kImagePathDefault, true),
              nullptr);
}

// ---- made from a layout file ----

class CreateScrollBarTest : public ScrollBarTest {
protected:
    void SetUp() override {
        ScrollBarTest::SetUp();
        const std::string file = paths.writeFile("csb/test/scroll_bar.csb", R"({"version": 1, "root":
            {"type": "Node", "name": "Root", "size": [1136, 640], "children": [
              {"type": "Scroll", "name": "List", "position": [100, 40], "anchor": [0, 0], "size": [400, 300],
               "innerSize": [400, 900], "direction": "vertical", "bounce": true},
              {"type": "Node", "name": "Frame", "position": [600, 100], "size": [500, 400]},
              {"type": "Text", "name": "Title", "text": "一覧", "fontSize": 28, "position": [568, 600]}]}})");
        layout = CSLoaderEx::createNode(file);
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
    }
    CSLoaderEx* layout = nullptr;
};

TEST_F(CreateScrollBarTest, ForAScrollViewOfTheFile) {
    engine::Node* root = layout->root();
    const size_t children = root->childCount();
    ScrollBar* bar = layout->createScrollBar("List", false, 2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), root);
    EXPECT_EQ(root->childCount(), children + 1);
    EXPECT_FALSE(bar->isTable());
    // The view: 200 x 150 at (50, 20), holding 450 of content.
    EXPECT_EQ(bar->anchor(), Vec2(1, 1));
    EXPECT_EQ(bar->position(), Vec2(248, 170));
    EXPECT_FLOAT_EQ(bar->thumbLength(), 50);
    EXPECT_FLOAT_EQ(bar->travel(), 100);
    frames.step();
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 100);

    // A finger pulls past the top (the view follows only part of the way there): the thumb
    // gets shorter and stays against the top of the track.
    auto* view = layout->searchChild<engine::ui::ScrollView>("List");
    touches.press(150, 100);
    for (int y = 95; y >= 40; y -= 5) touches.move(150, static_cast<float>(y));
    frames.step();
    ASSERT_LT(view->innerContainerPosition().y, -300);
    EXPECT_LT(bar->thumbBodyLength(), 50);
    EXPECT_FLOAT_EQ(thumbTop(bar->thumb()), 150);
    touches.release();
    frames.stepSeconds(1);
    EXPECT_FLOAT_EQ(bar->thumbBodyLength(), 50);
}

TEST_F(CreateScrollBarTest, ForATableViewPlacedInTheFile) {
    TableView* table = TableView::create(&rows, {200, 200});
    table->setVerticalFillOrder(engine::ui::TableFillOrder::TopDown);
    table->reloadData();
    table->setPosition(20, 30);
    engine::Node* frame = layout->searchChild("Frame");
    frame->addChild(table, 0, "Table");
    ScrollBar* bar = layout->createScrollBar("Frame.Table", true, 3);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), frame);
    EXPECT_TRUE(bar->isTable());
    EXPECT_EQ(bar->position(), Vec2(223, 230));
    EXPECT_FLOAT_EQ(bar->thumbLength(), 80);
    frames.step();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->thumb()->positionY(), 120);
}

TEST_F(CreateScrollBarTest, NothingForAPathThatNamesNoScrollingView) {
    engine::Node* root = layout->root();
    const size_t children = root->childCount();
    support::ExpectPathMisses misses;
    EXPECT_EQ(layout->createScrollBar("Missing", true, 0), nullptr);
    EXPECT_EQ(layout->createScrollBar("Title", true, 0), nullptr);
    EXPECT_EQ(layout->createScrollBar("Frame", true, 0), nullptr);
    EXPECT_EQ(layout->createScrollBar("List.Missing", true, 0), nullptr);
    EXPECT_EQ(root->childCount(), children);
    EXPECT_EQ(misses.misses().size(), 2u) << "the paths that name nothing are reported";
}

}  // namespace
