/*
 * Drives a page view of titled posters with simulated touches and stepped frames, and reads the
 * result back as a string of titles. In a looping view the row of built pages is rotated so that
 * the shown page keeps a neighbour on each side; the position in the row (currentPageIndex) and
 * the page of the data (getPageIndex) are therefore different numbers. Without looping the row
 * stays in data order and the two agree once a turn is over. The later tests cover automatic
 * paging, reloading and the markers that follow the turns. Time passes only through the frame
 * stepper, so each turn needs enough steps before its result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPageView.h"
#include "ui/PageViewMarkerNodeDefault.h"
#include "LayoutNodeFixture.h"
#include "ListTestSupport.h"

using engine::Vec2;
using engine::ui::Panel;

namespace {

// Posters from the page layout, titled by `titles`, 400 x 200 at (84, 80).
class Posters : public CSPageView {
public:
    static Posters* create(std::vector<std::string> titles, bool loop, bool autoScroll = false, int start = 0) {
        return engine::createObject<Posters>(std::move(titles), loop, autoScroll, start);
    }
    bool init(std::vector<std::string> titles, bool loop, bool autoScroll, int start) {
        // The titles are stored before the base init, so the page count and the texts are ready
        // whenever the base class asks for them.
        this->titles = std::move(titles);
        // The base takes the start page before the two flags, unlike create() above. int and bool
        // convert to each other silently, so a mixed-up order would still compile.
        if (!CSPageView::init(uitest::fixture("page_poster.csb"), {400, 200}, start, loop, autoScroll)) return false;
        setPosition(84, 80);
        return true;
    }
    using CSPageView::init;

    int createPageNumber() override { return static_cast<int>(titles.size()); }
    // `page` has to be an index into the titles, not a position in the row: a single looping title
    // is built three times, and titles[1] would be out of range.
    void csbDataConvert(CSLoaderEx* layout, int page) override {
        if (layout) layout->setLabelString("Title", titles[static_cast<size_t>(page)]);
    }

    std::vector<std::string> titles;
};

class PageViewExTest : public uitest::UiFixture {
protected:
    // The callback is attached before the view enters the scene. One frame is stepped and the
    // reports are then cleared, so a test sees only the reports of its own turns. `pages` follows
    // the newest view; an earlier one stays in the scene until it is removed.
    Posters* make(std::vector<std::string> titles, bool loop, bool autoScroll = false, int start = 0) {
        pages = Posters::create(std::move(titles), loop, autoScroll, start);
        pages->setScrollCallback([this](int page) { reports.push_back(page); });
        scene->addChild(pages);
        frames.step();
        reports.clear();
        return pages;
    }

    // The titles of the pages in the row, in order.
    std::string row() const {
        std::string out;
        for (Panel* page : pages->pages()) out += uitest::textAt("Title", page);
        return out;
    }
    std::string shown() const { return uitest::textAt("Title", pages->pageAt(static_cast<size_t>(pages->currentPageIndex()))); }

    // A finger swipes the row one page on (to the left) or back.
    void swipe(bool forward) {
        // The view covers x 84 to 484 and y 80 to 280, so both drags run along its middle and stay
        // inside it. They cover 250 points, more than half of the 400 point page width. The half
        // second afterwards lets the turn finish.
        const float y = 180;
        if (forward) touches.drag({450, y}, {200, y}, 5);
        else touches.drag({120, y}, {370, y}, 5);
        frames.stepSeconds(0.5f);
    }

    Posters* pages = nullptr;
    std::vector<int> reports;
};

using Reports = std::vector<int>;

TEST_F(PageViewExTest, ThreeLoopingPagesKeepANeighbourOnEachSide) {
    make({"A", "B", "C"}, true);
    // The first page sits at row position 1 with the last page before it, so a backward turn has a
    // page to show.
    EXPECT_EQ(row(), "CAB");
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(pages->getPageIndex(), 0);
    EXPECT_EQ(pages->pageNumber(), 3);
    EXPECT_EQ(pages->viewPagePosition(), 1);

    swipe(true);
    // After the turn the row has been rearranged about B, so the position is 1 again while the
    // data index has moved on to 1 as well.
    EXPECT_EQ(row(), "ABC");
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(pages->getPageIndex(), 1);
    ASSERT_FALSE(reports.empty());
    // The number of reports per turn is left open here, but each must name page 1. The parentheses
    // matter: they build size() copies of the value, where braces would make a list of two
    // elements.
    EXPECT_EQ(reports, Reports(reports.size(), 1));

    // On round: C, then A again.
    reports.clear();
    pages->scrollToNextPage(PageViewEx::kScrollToPageDefaultDuration, false);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(shown(), "C");
    EXPECT_EQ(pages->getPageIndex(), 2);
    swipe(true);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(pages->getPageIndex(), 0);
    EXPECT_EQ(row(), "CAB");
    EXPECT_EQ(reports.back(), 0);
}

TEST_F(PageViewExTest, ABackwardTurnFromTheFirstLoopingPageIsTheLast) {
    make({"A", "B", "C"}, true);
    swipe(false);
    EXPECT_EQ(shown(), "C");
    // Page 2 is now in the middle, with B before it and the first page, A, after it.
    EXPECT_EQ(row(), "BCA");
    EXPECT_EQ(pages->getPageIndex(), 2);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports, Reports(reports.size(), 2));
}

TEST_F(PageViewExTest, OneOrTwoLoopingPagesAreBuiltOverAgain) {
    make({"A"}, true);
    // The titles are repeated until the row has at least three pages: one title is built three
    // times, two titles twice, which gives four pages.
    EXPECT_EQ(pages->pageCount(), 3u);
    EXPECT_EQ(row(), "AAA");
    swipe(true);
    swipe(false);
    swipe(false);
    EXPECT_EQ(pages->getPageIndex(), 0);
    EXPECT_EQ(reports, Reports(reports.size(), 0));
    // Three swipes give at least three reports, and all are 0 because the copies stand for the
    // same page.
    EXPECT_GE(reports.size(), 3u);
    // The next view is placed at the same spot, so this one leaves the scene before the swipes
    // below.
    pages->removeFromParent();

    make({"A", "B"}, true);
    EXPECT_EQ(pages->pageCount(), 4u);
    EXPECT_EQ(row(), "BABA");
    EXPECT_EQ(shown(), "A");
    swipe(true);
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(pages->getPageIndex(), 1);
    swipe(true);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(pages->getPageIndex(), 0);
}

TEST_F(PageViewExTest, ChangingALoopingPageInCodeShowsItAtOnceWithoutTheCallback) {
    make({"A", "B", "C", "D", "E"}, true);
    EXPECT_EQ(row(), "EABCD");
    EXPECT_EQ(pages->changePageForLoop(2), 2);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(pages->getPageIndex(), 2);
    EXPECT_EQ(pages->viewPagePosition(), 1);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    // The row starts one page before the shown one: for page 2 that is page 1, so B comes first
    // and A wraps round to the end.
    EXPECT_EQ(row(), "BCDEA");
    frames.step();
    EXPECT_EQ(shown(), "C");
    // The shown page is at row position 1 and pages are 400 wide, so the container is moved by -1
    // * 400.
    EXPECT_FLOAT_EQ(pages->innerContainerPosition().x, -400);

    // The same page again moves nothing; without looping the call does nothing.
    EXPECT_EQ(pages->changePageForLoop(2), 2);
    EXPECT_EQ(row(), "BCDEA");
    Posters* flat = Posters::create({"A", "B", "C"}, false);
    // The return value is the page shown afterwards, so a view that does not loop answers with its
    // unchanged page 0, not with the requested 2.
    EXPECT_EQ(flat->changePageForLoop(2), 0);
    EXPECT_EQ(flat->getPageIndex(), 0);
}

TEST_F(PageViewExTest, WithoutLoopTheArrowsWrapAndAnUnknownPageIsIgnored) {
    make({"A", "B", "C"}, false, false, 2);
    // Without looping the row is not rotated, even for a start page other than 0.
    EXPECT_EQ(row(), "ABC");
    EXPECT_EQ(pages->getPageIndex(), 2) << "the start page";
    EXPECT_EQ(shown(), "C");

    pages->scrollToNextPage(PageViewEx::kScrollToPageDefaultDuration, false);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(pages->getPageIndex(), 0);
    pages->scrollToPrevPage(PageViewEx::kScrollToPageDefaultDuration, false);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(shown(), "C");
    EXPECT_EQ(pages->getPageIndex(), 2);
    // The exact list is required here: one report for each of the two turns.
    EXPECT_EQ(reports, (Reports{0, 2}));

    reports.clear();
    // 3 is one past the last page and -1 one before the first. With a duration of 0 a turn would
    // show quickly, so five frames are enough to rule one out.
    pages->scrollToPage(3, 0);
    pages->scrollToPage(-1, 0);
    frames.step(5);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(pages->currentPageIndex(), 2);

    // Four points turn nothing and move nothing.
    const Vec2 at = pages->innerContainerPosition();
    touches.press(300, 180);
    touches.move(296, 180);
    frames.step();
    EXPECT_EQ(pages->innerContainerPosition(), at);
    touches.release();
    frames.stepSeconds(0.5f);
    EXPECT_EQ(pages->innerContainerPosition(), at);
    EXPECT_EQ(pages->getPageIndex(), 2);
}

TEST_F(PageViewExTest, ATouchPausesAutomaticPagingForAFullIntervalAfterItsRelease) {
    make({"A", "B", "C"}, false, true);
    // A turn lasts 0.5 s and the wait between turns is 2 s. The finger goes down at 1 s and up at
    // 3 s; the turn must then come between 1.9 s and 2 s after the release, not at once to catch
    // up.
    pages->autoScroll(0.5f, 2.0f);
    frames.stepSeconds(1.0f);
    touches.press(300, 180);
    frames.stepSeconds(2.0f);  // 3 s: the step due at 2 s did not come
    EXPECT_EQ(pages->currentPageIndex(), 0);
    touches.release();
    frames.stepSeconds(1.9f);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    frames.stepSeconds(0.1f);
    // The row position already names the new page as the turn begins; the data index is read only
    // after the half second the turn takes.
    EXPECT_EQ(pages->currentPageIndex(), 1);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(pages->getPageIndex(), 1);
    frames.stepSeconds(2.0f);
    EXPECT_EQ(pages->currentPageIndex(), 2);

    pages->autoScrollStop();
    frames.stepSeconds(5.0f);
    EXPECT_EQ(pages->currentPageIndex(), 2);
}

TEST_F(PageViewExTest, AutomaticPagingThatWasNeverStartedWaitsTheDefaultInterval) {
    make({"A", "B", "C"}, false, true);
    EXPECT_FLOAT_EQ(pages->autoScrollDuration(), PageViewEx::kAutoScrollToPageDefaultDuraion);
    EXPECT_FLOAT_EQ(pages->autoScrollInterval(), PageViewEx::kAutoScrollToPageDefaultInterval);
    // autoScroll() is not called in this test, only the flag was given at creation. The turn still
    // has to fall between 1.9 s and 2 s after this tap.
    touches.tap(300, 180);
    frames.stepSeconds(1.9f);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    frames.stepSeconds(0.1f);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    frames.stepSeconds(1.0f);
    EXPECT_EQ(reports, Reports{1});
}

TEST_F(PageViewExTest, ASecondReloadLetsThePagesOfTheFirstGo) {
    make({"A", "B", "C"}, true);
    // The handle keeps the old page alive after the view has dropped it, so its count and parent
    // can still be read. Before the reload the count is above 2, so something besides the handle
    // and one other owner holds the page.
    engine::Handle<Panel> old(pages->pageAt(0));
    EXPECT_GT(old->refCount(), 2);
    // Changing the titles does not touch the built pages; the reload asks for the new count and
    // texts.
    pages->titles = {"X", "Y"};
    pages->reloadData();
    EXPECT_EQ(old->refCount(), 1) << "only this test holds it";
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(row(), "YXYX");
    EXPECT_EQ(pages->getPageIndex(), 0);
}

class PageMarkerTest : public PageViewExTest {
protected:
    // Markers are children of the scene beside the page view, not inside it. They are returned in
    // child order, which the tests use as page order.
    std::vector<PageViewMarkerNodeDefault*> markers() const {
        std::vector<PageViewMarkerNodeDefault*> out;
        for (engine::Node* child : scene->children()) {
            if (auto* m = dynamic_cast<PageViewMarkerNodeDefault*>(child)) out.push_back(m);
        }
        return out;
    }
    static bool active(PageViewMarkerNodeDefault* marker) {
        return marker->colorLayer()->color() == PageViewMarkerNodeDefault::kActiveColor;
    }
};

TEST_F(PageMarkerTest, MarkersLineUpAboutTheOffsetAndFollowTheTurns) {
    const Vec2 offset(200, -16);
    // The page view's position less half a marker, plus the offset.
    const Vec2 centre(84 - 10 + offset.x, 80 - 10 + offset.y);

    make({"A", "B", "C"}, false);
    pages->reloadData<PageViewMarkerNodeDefault>(PageViewMarkerDirection::Horizontal, offset, 4);
    std::vector<PageViewMarkerNodeDefault*> three = markers();
    ASSERT_EQ(three.size(), 3u);
    // Markers are 20 wide with a gap of 4, so they stand 24 apart, centred on the middle one.
    const float threeAt[] = {-24, 0, 24};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(three[i]->position(), centre + Vec2(threeAt[i], 0)) << i;
    EXPECT_TRUE(active(three[0]));
    EXPECT_FALSE(active(three[1]));

    // A forward turn from the last page lights the first marker alone.
    pages->changePage(2);
    frames.step(2);
    EXPECT_TRUE(active(three[2]));
    EXPECT_FALSE(active(three[0]));
    pages->scrollToNextPage(PageViewEx::kScrollToPageDefaultDuration, false);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(pages->getPageIndex(), 0);
    EXPECT_TRUE(active(three[0]));
    EXPECT_FALSE(active(three[1]));
    EXPECT_FALSE(active(three[2]));
    // Markers do not belong to the page view, so they are taken out separately; otherwise the next
    // markers() would count these three with the four new ones.
    for (auto* m : three) m->removeFromParent();
    pages->removeFromParent();

    make({"A", "B", "C", "D"}, true);
    pages->reloadData<PageViewMarkerNodeDefault>(PageViewMarkerDirection::Horizontal, offset, 4);
    std::vector<PageViewMarkerNodeDefault*> four = markers();
    ASSERT_EQ(four.size(), 4u) << "one per real page";
    // With an even number the centre falls between two markers: 1.5 steps of 24 give -36 for the
    // first.
    const float fourAt[] = {-36, -12, 12, 36};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(four[i]->position(), centre + Vec2(fourAt[i], 0)) << i;
    swipe(false);
    EXPECT_EQ(pages->getPageIndex(), 3);
    // The lit marker follows the data index 3, although the shown page is at row position 1.
    EXPECT_TRUE(active(four[3]));
    EXPECT_FALSE(active(four[0]));
}

TEST_F(PageMarkerTest, AColumnOfMarkersStandsAlongY) {
    make({"A", "B", "C"}, false);
    pages->reloadData<PageViewMarkerNodeDefault>(PageViewMarkerDirection::Vertical, {0, 0}, 6);
    std::vector<PageViewMarkerNodeDefault*> column = markers();
    ASSERT_EQ(column.size(), 3u);
    // The step is 20 plus the gap of 6. The first marker has the smallest y, 44, and the last has
    // 96, about the centre (74, 70).
    EXPECT_EQ(column[0]->position(), Vec2(74, 70 - 26));
    EXPECT_EQ(column[2]->position(), Vec2(74, 70 + 26));
}

TEST_F(PageMarkerTest, TheDefaultMarkerIsANumberOnDarkGreenAndWhiteWhenActive) {
    PageViewMarkerNodeDefault* marker = PageViewMarkerNodeDefault::create(3);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->contentSize(), engine::Size(20, 20));
    engine::ColorLayer* square = marker->colorLayer();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->tag(), PageViewMarkerNodeDefault::kColorLayerTag);
    EXPECT_EQ(square->contentSize(), engine::Size(20, 20));
    EXPECT_EQ(square->color(), engine::Color3(0, 100, 0));
    EXPECT_EQ(square->opacity(), 255);
    ASSERT_EQ(square->childCount(), 1u);
    auto* number = dynamic_cast<engine::Label*>(square->children()[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "3");
    // Half of the 20 point square on both axes, so the number is centred.
    EXPECT_EQ(number->position(), Vec2(10, 10));
    marker->setActive(true);
    EXPECT_EQ(square->color(), engine::Color3(255, 255, 255));
    marker->setActive(false);
    EXPECT_EQ(square->color(), engine::Color3(0, 100, 0));
}

}  // namespace
