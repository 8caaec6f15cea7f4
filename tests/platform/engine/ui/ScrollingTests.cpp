/*
 * Checks the scroll view and the list and page views that build on it. Tests place a view at the
 * scene's origin, act on it by touches or calls, step frames by hand and read the inner
 * container's position. That position is the heart of the arithmetic: with y pointing up, the top
 * of the content shows at view height minus content height, and the bottom shows at 0. A step is a
 * thirtieth of a second, which is how frame counts here match scroll times. Page tests also record
 * the index at each page event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "WidgetTestSupport.h"

using engine::Size;
using engine::Vec2;
using engine::ui::ListView;
using engine::ui::PageView;
using engine::ui::PageViewEvent;
using engine::ui::Panel;
using engine::ui::ScrollView;
using engine::ui::Widget;

namespace {

class ScrollingTest : public widgets_test::WidgetTest {
protected:
    // The view sits at the origin, so touch coordinates are also coordinates inside the view. The
    // container starts at its top: for a view of 100 and content of 400 that is y = 100 - 400 =
    // -300.
    ScrollView* view(Size viewSize, Size inner) {
        ScrollView* v = ScrollView::create();
        v->setContentSize(viewSize);
        v->setPosition({0, 0});
        v->setInnerContainerSize(inner);
        scene->addChild(v);
        return v;
    }
};

TEST_F(ScrollingTest, AFreshInnerContainerShowsItsTopAndIsAtLeastTheView) {
    ScrollView* v = view({200, 100}, {200, 400});
    EXPECT_EQ(v->innerContainerPosition(), Vec2(0, -300));
    // A container smaller than the view is raised to the view's size, in both directions.
    v->setInnerContainerSize({50, 50});
    EXPECT_EQ(v->innerContainerSize(), Size(200, 100));
}

TEST_F(ScrollingTest, ScrollToPercentMovesOverItsTime) {
    ScrollView* v = view({200, 100}, {200, 400});
    // The way from -300 to 0 takes one second, which is 30 frames. With false as the last argument
    // the speed is even, so 15 frames give half the way, -150.
    v->scrollToPercentVertical(100, 1.0f, false);
    frames.step(15);
    EXPECT_NEAR(v->innerContainerPosition().y, -150, 0.5f);
    EXPECT_TRUE(v->isAutoScrolling());
    frames.step(15);
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, 0);
    EXPECT_FALSE(v->isAutoScrolling());
    // Percent runs from the top at -300 to the bottom at 0, so 50 is -150. A jump takes effect at
    // once, with no frame needed.
    v->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, -150);
}

TEST_F(ScrollingTest, ADragScrollsAndStopsAtTheEndsWithoutBounce) {
    ScrollView* v = view({200, 100}, {200, 400});
    touches.drag({100, 50}, {100, 110}, 6);
    // The content follows the finger one to one: -300 plus a drag of 60 is -240. The distance
    // moved before the drag was recognised is not lost.
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, -240);
    frames.step(60);  // the glide carries on, then stops at the bottom end
    EXPECT_GT(v->innerContainerPosition().y, -240);
    EXPECT_LE(v->innerContainerPosition().y, 0);
    // The finger travels 950 points, far more than is left to scroll. Without bounce the position
    // is held at 0 even during the drag.
    touches.drag({100, 50}, {100, 1000}, 4);
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, 0);
}

TEST_F(ScrollingTest, BouncePullsPastTheEndAndSpringsBack) {
    ScrollView* v = view({200, 100}, {200, 400});
    v->setBounceEnabled(true);
    // The view already shows its top, so dragging down the screen pulls the content below -300.
    // How far it gives way is left open; that it returns to exactly -300 is not.
    touches.drag({100, 50}, {100, 10}, 4);
    EXPECT_LT(v->innerContainerPosition().y, -300);
    frames.step(30);
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, -300);
}

TEST_F(ScrollingTest, ADragThatStartsOnAButtonScrollsAndCancelsTheClick) {
    ScrollView* v = view({200, 100}, {200, 400});
    auto* button = engine::ui::Button::create(image("item.png", 100, 40));
    button->setPosition({100, 350});  // in view: inner y -300 puts it at 50
    int clicks = 0;
    button->setClickCallback([&](Widget*) { ++clicks; });
    v->addChild(button);
    // A plain tap comes first to prove that the button can be clicked. Without it, an unchanged
    // count after the drag would say nothing.
    touches.tap(100, 50);
    EXPECT_EQ(clicks, 1);
    touches.drag({100, 50}, {100, 70}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(v->innerContainerPosition().y, -300);
}

TEST_F(ScrollingTest, TouchesCanBeSwitchedOff) {
    ScrollView* v = view({200, 100}, {200, 400});
    v->setTouchEnabled(false);
    touches.drag({100, 50}, {100, 110}, 4);
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, -300);
}

TEST_F(ScrollingTest, ChildrenLiveInTheInnerContainerAndAreFoundByName) {
    ScrollView* v = view({200, 100}, {200, 400});
    auto* item = Panel::create();
    item->setName("Item");
    v->addChild(item);
    EXPECT_EQ(item->parent(), v->innerContainer());
    EXPECT_EQ(v->childByName("Item"), item);
    // The same lookup through a plain node pointer must give the same child. Code that walks the
    // tree does not know it has met a scroll view, whose children sit one level deeper.
    engine::Node* asNode = v;
    EXPECT_EQ(asNode->childByName("Item"), item);
}

TEST_F(ScrollingTest, ListViewClonesItsModelAndStacksFromTheTop) {
    ListView* list = ListView::create();
    list->setContentSize({200, 100});
    scene->addChild(list);
    auto* model = Panel::create();
    model->setContentSize({200, 30});
    model->setName("Row");
    auto* label = engine::ui::Text::create("row", "", 10);
    label->setName("Label");
    model->addChild(label);
    // The list makes its default items as clones of this model, so the model itself never appears
    // among them. The clone has to include children and their names, as rows are filled in by
    // looking up such names.
    list->setItemModel(model);
    list->setItemsMargin(10);
    for (int i = 0; i < 4; ++i) list->pushBackDefaultItem();
    ASSERT_EQ(list->listItems().size(), 4u);
    EXPECT_NE(list->itemAt(0), model);
    EXPECT_NE(list->itemAt(1)->childByName("Label"), nullptr);
    EXPECT_EQ(list->innerContainerSize(), Size(200, 150));  // 4 x 30 + 3 x 10
    // Items stack downwards from the container's top: the first lies at 150 - 30 = 120 and the
    // fourth at 0.
    EXPECT_FLOAT_EQ(list->itemAt(0)->positionY(), 120);
    EXPECT_FLOAT_EQ(list->itemAt(3)->positionY(), 0);
    auto* custom = Panel::create();
    custom->setContentSize({100, 20});
    list->insertCustomItem(custom, 0);
    EXPECT_EQ(list->indexOf(custom), 0);
    // An item narrower than the list is centred by default: (200 - 100) / 2 = 50.
    EXPECT_FLOAT_EQ(custom->positionX(), 50);  // centred across
    list->scrollToBottom(0, false);
    list->jumpToTop();
    // The new item adds its 20 points and one margin of 10, so the container is 180 high and its
    // top shows at 100 - 180 = -80. The jump must win over the scroll to the bottom asked for just
    // before.
    EXPECT_FLOAT_EQ(list->innerContainerPosition().y, 100 - list->innerContainerSize().height);
    list->removeAllItems();
    EXPECT_TRUE(list->listItems().empty());
    // An empty list falls back to the smallest container allowed, which is the view's own size.
    EXPECT_EQ(list->innerContainerSize(), Size(200, 100));
}

class PageViewTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pages = PageView::create();
        pages->setContentSize({200, 100});
        for (int i = 0; i < 3; ++i) {
            // The pages are given no size of their own; the view stretches them to its 200 x 100.
            auto* page = Panel::create();
            page->setName("page" + std::to_string(i));
            pages->addPage(page);
        }
        // Stores the index the view reports at the time of the event, so a callback that came
        // before the index was updated would show up as a wrong number.
        pages->setPageEventCallback([this](PageView* p, PageViewEvent) { turns.push_back(p->currentPageIndex()); });
        scene->addChild(pages);
    }

    PageView* pages = nullptr;
    std::vector<long> turns;
};

TEST_F(PageViewTest, PagesFillTheViewSideBySide) {
    EXPECT_EQ(pages->pageCount(), 3u);
    EXPECT_EQ(pages->pageAt(1)->contentSize(), Size(200, 100));
    EXPECT_FLOAT_EQ(pages->pageAt(2)->positionX(), 400);
    EXPECT_EQ(pages->innerContainerSize(), Size(600, 100));
}

TEST_F(PageViewTest, ScrollingToAPageReportsTheTurnOnArrival) {
    pages->scrollToPage(2, 0.5f);
    // The index names the page being headed for as soon as the scroll starts, while the callback
    // waits for the arrival. Half a second is 15 frames: after 10 nothing is reported, after 16
    // the turn is.
    EXPECT_EQ(pages->currentPageIndex(), 2);
    frames.step(10);
    EXPECT_TRUE(turns.empty());
    frames.step(6);
    EXPECT_EQ(turns, std::vector<long>{2});
    EXPECT_FLOAT_EQ(pages->innerContainerPosition().x, -400);
    // A scroll with no duration is still a turn and is reported by the next frame. An index out of
    // range is ignored and reports nothing.
    pages->scrollToPage(0, 0);
    frames.step();
    EXPECT_EQ(turns, (std::vector<long>{2, 0}));
    pages->scrollToPage(7, 0);  // out of range
    frames.step();
    EXPECT_EQ(turns.size(), 2u);
}

TEST_F(PageViewTest, PreviousAndNextStopAtTheEnds) {
    // There is no page before the first, so this is not a turn and must not be reported.
    pages->scrollToPreviousPage(0);
    frames.step();
    EXPECT_TRUE(turns.empty());
    pages->scrollToNextPage(0);
    frames.step();
    EXPECT_EQ(turns, std::vector<long>{1});
}

TEST_F(PageViewTest, ADragPastTheThresholdTurnsThePage) {
    touches.drag({150, 50}, {40, 50}, 5);  // 110 > half the width
    frames.step(15);
    EXPECT_EQ(turns, std::vector<long>{1});
    touches.drag({150, 50}, {100, 50}, 5);  // 50: slides back
    frames.step(15);
    // A page that slides back is reported too, with the index it had before. Listeners must
    // therefore expect the same index twice in a row.
    EXPECT_EQ(turns, (std::vector<long>{1, 1}));
    // With the threshold lowered to 30, the drag of 50 that just slid back is now enough to turn
    // the page.
    pages->setCustomScrollThreshold(30);
    touches.drag({150, 50}, {100, 50}, 5);
    frames.step(15);
    EXPECT_EQ(turns, (std::vector<long>{1, 1, 2}));
}

TEST_F(PageViewTest, AMovedPageStaysInTheTreeAndThePageInViewStaysInView) {
    Panel* first = pages->pageAt(0);
    Panel* shown = pages->pageAt(1);
    pages->setCurrentPageIndex(1);
    // A page's own running work survives the move, unlike a removal and insertion.
    first->runAction(engine::Wait::create(10));
    // Pages 0, 1, 2 become 1, 2, 0. The page in view was at index 1 and is now at 0, so index and
    // container position change together and the screen looks the same.
    pages->movePage(0, 2);
    EXPECT_EQ(pages->pageAt(2), first);
    EXPECT_EQ(first->parent(), pages->innerContainer());
    EXPECT_EQ(first->runningActionCount(), 1u);
    EXPECT_FLOAT_EQ(first->positionX(), 400);
    EXPECT_EQ(pages->pageAt(0), shown);
    EXPECT_EQ(pages->currentPageIndex(), 0) << "the index follows the page in view";
    EXPECT_FLOAT_EQ(pages->innerContainerPosition().x, 0);
    frames.step();
    EXPECT_TRUE(turns.empty()) << "a move is no turn";

    // A place past the end is the last; a page that does not exist moves nothing.
    pages->movePage(0, 9);
    EXPECT_EQ(pages->pageAt(2), shown);
    EXPECT_EQ(pages->currentPageIndex(), 2);
    pages->movePage(5, 0);
    EXPECT_EQ(pages->pageAt(2), shown);

    // A turn under way ends at once with the page it was going to in view.
    pages->scrollToPage(0, 0.5f);
    Panel* target = pages->pageAt(0);
    // The target moves from index 0 to 1 while the view is still scrolling to it. The scroll is
    // dropped and the container is put straight at -200, where that page now lies.
    pages->movePage(0, 1);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(pages->pageAt(1), target);
    EXPECT_FALSE(pages->isAutoScrolling());
    EXPECT_FLOAT_EQ(pages->innerContainerPosition().x, -200);
    // Twenty frames are more than the 15 the dropped scroll would have needed, so a turn reported
    // late would be caught here.
    frames.step(20);
    EXPECT_TRUE(turns.empty());
}

TEST_F(PageViewTest, InsertAndRemovePages) {
    auto* first = Panel::create();
    pages->insertPage(first, 0);
    EXPECT_EQ(pages->pageAt(0), first);
    EXPECT_FLOAT_EQ(pages->pageAt(1)->positionX(), 200);
    pages->setCurrentPageIndex(3);
    // The last page is in view when it is removed. The index must step back to 2, the new last
    // page, so that it does not point past the end.
    pages->removePageAtIndex(3);
    EXPECT_EQ(pages->currentPageIndex(), 2);
    pages->removeAllPages();
    EXPECT_EQ(pages->pageCount(), 0u);
}

}  // namespace

namespace {

TEST_F(ScrollingTest, AFastDragGlidesOnAndSlowsDownFrameByFrame) {
    // The container is much taller than the view, so the glide runs out by itself and does not
    // meet the end, which would also stop it.
    ScrollView* v = view({200, 100}, {200, 2000});
    touches.press(100, 20);
    touches.move(100, 40);
    touches.move(100, 60);
    touches.release();
    float released = v->innerContainerPosition().y;
    frames.step();
    float first = v->innerContainerPosition().y - released;
    frames.step();
    // Subtracting the release position and the first step leaves the distance of the second frame
    // alone. It has to be positive but shorter than the first.
    float second = v->innerContainerPosition().y - released - first;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first);
    frames.step(200);
    float rest = v->innerContainerPosition().y;
    frames.step(5);
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, rest);
    // With inertia off the content must stay exactly where the finger let go.
    v->setInertiaScrollEnabled(false);
    touches.press(100, 20);
    touches.move(100, 40);
    touches.release();
    float stopped = v->innerContainerPosition().y;
    frames.step(5);
    EXPECT_FLOAT_EQ(v->innerContainerPosition().y, stopped);
}

TEST_F(PageViewTest, APageTakenOutAndPutBackKeepsItsButtonsWorking) {
    auto* button = engine::ui::Button::create(image("page_btn.png", 40, 40));
    button->setPosition({100, 50});
    int clicks = 0;
    button->setClickCallback([&](Widget*) { ++clicks; });
    Panel* page = pages->pageAt(0);
    page->addChild(button);
    // Removing the page ends the tree's hold on it. This handle keeps the page and its button
    // alive until the page is inserted again.
    engine::Handle<Panel> keep(page);
    pages->removePage(page);
    pages->insertPage(page, 2);
    // Two pages were left, so the page returns as the third. It has to be brought into view before
    // the tap at the same point can reach its button.
    pages->setCurrentPageIndex(2);
    touches.tap(100, 50);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(ScrollingTest, WithSwallowingOffATouchAlsoReachesWhatIsBelow) {
    auto* below = engine::ui::Button::create(image("below.png", 200, 100));
    // With its anchor at the corner, the button covers the same 200 x 100 points as the view added
    // above it, so any touch on the view also lies on the button.
    below->setAnchor({0, 0});
    below->setPosition({0, 0});
    int clicks = 0;
    below->setClickCallback([&](Widget*) { ++clicks; });
    scene->addChild(below);
    ScrollView* v = view({200, 100}, {200, 400});
    std::vector<engine::ui::ScrollViewEvent> events;
    v->setScrollCallback([&](ScrollView*, engine::ui::ScrollViewEvent e) { events.push_back(e); });
    touches.tap(100, 50);
    EXPECT_EQ(clicks, 0);
    v->setSwallowTouches(false);
    touches.tap(100, 50);
    EXPECT_EQ(clicks, 1);
    touches.drag({100, 50}, {100, 60}, 2);
    ASSERT_FALSE(events.empty());
    // The callback was already set during the two taps. They must not leave any other event in
    // front of the one that begins the drag.
    EXPECT_EQ(events.front(), engine::ui::ScrollViewEvent::ScrollingBegan);
    EXPECT_EQ(events.back(), engine::ui::ScrollViewEvent::ScrollingEnded);
}

}  // namespace

namespace {

TEST_F(ScrollingTest, ListViewLaysOutAgainWhenAnItemChangesSize) {
    ListView* list = ListView::create();
    list->setContentSize({200, 100});
    list->setGravity(engine::ui::ListGravity::Left);
    scene->addChild(list);
    auto* a = Panel::create();
    a->setContentSize({100, 80});
    auto* b = Panel::create();
    b->setContentSize({100, 80});
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    EXPECT_EQ(list->innerContainerSize(), Size(200, 160));
    EXPECT_FLOAT_EQ(b->positionY(), 0);
    // Left gravity puts the item at x 0, where the default would centre it at 50.
    EXPECT_FLOAT_EQ(b->positionX(), 0);
    // The item changes by itself, without a call to the list. After the frame the container is 120
    // + 80 = 200 high, and the first item sits on the second at y 80.
    a->setContentSize({100, 120});
    frames.step();
    EXPECT_EQ(list->innerContainerSize(), Size(200, 200));
    EXPECT_FLOAT_EQ(a->positionY(), 80);
}

}  // namespace
