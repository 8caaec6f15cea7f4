/*
 * Adds a logical page index, endless paging and timed paging to the engine's page view. reloadData
 * builds the row and registers pageViewCallback, which turns each reported page turn into a new
 * logical index and informs the marker hook and the scroll callback. With looping on, a place in
 * the row and a logical page are different things: pageIndex_ holds the page, viewPagePosition_
 * the place. A touch pauses the timer, and its end or cancellation starts it again.
 */
#include "ui/PageViewEx.h"

#include <cstdlib>

#include "ui/SystemUtils.h"

// The scheduled step captures this, so it must not outlive the view.
PageViewEx::~PageViewEx() { unscheduleAll(); }

// ---- pages ----

void PageViewEx::addBuiltPage(engine::ui::Panel* page) {
    // A null page is skipped, so the row can be shorter than createPageNumber says.
    if (!page) return;
    builtPages_.emplace_back(page);
    addPage(page);
}

void PageViewEx::reloadData() {
    setPageEventCallback([this](engine::ui::PageView* sender, engine::ui::PageViewEvent type) {
        pageViewCallback(sender, type);
    });
    removeAllPages();
    // The pages of an earlier load are let go with it.
    builtPages_.clear();
    const int number = createPageNumber();
    for (int i = 0; i < number; ++i) addBuiltPage(createPage(i));
    pageIndex_ = 0;
    // Counted before the loop's copies are added, so that logical indices wrap over the real pages
    // only.
    pageCount_ = static_cast<int>(pageCount());
    // The turn handler measures the next turn from the page in view, which is the first again.
    viewPagePosition_ = static_cast<int>(currentPageIndex());
    if (!loopFlag_) return;

    // One or two pages get copies, so that the page in view always has two neighbours.
    if (pageCount_ == 1) {
        addBuiltPage(createPage(0));
        addBuiltPage(createPage(0));
    } else if (pageCount_ == 2) {
        addBuiltPage(createPage(0));
        addBuiltPage(createPage(1));
    }
    // Brings the last page to the front: [0, 1, 2] becomes [2, 0, 1], and place 1 then shows page
    // 0 with a neighbour on each side. An empty row gives -1 here, which replacePage ignores.
    replacePage(static_cast<int>(pageCount()) - 1, 0);
    scrollToPage(1, 0);
    viewPagePosition_ = static_cast<int>(currentPageIndex());
}

void PageViewEx::replacePage(int from, int to) {
    if (from < 0 || to < 0 || static_cast<size_t>(from) >= pageCount()) return;
    movePage(static_cast<size_t>(from), static_cast<size_t>(to));
}

void PageViewEx::rotatePages(int diff) {
    const int last = static_cast<int>(pageCount()) - 1;
    for (int i = 0; i < std::abs(diff); ++i) {
        if (diff > 0) {
            replacePage(0, last);
        } else {
            replacePage(last, 0);
        }
    }
}

int PageViewEx::wrapPage(int page) const {
    if (pageCount_ <= 0) return 0;
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second remainder. With 4 pages, -1 gives 3 and 5 gives 1.
    return (page % pageCount_ + pageCount_) % pageCount_;
}

void PageViewEx::scrollToPage(int index, float duration) {
    // Hides the base method of the same name, so the calls in this class pass this range check
    // first.
    if (index < 0 || static_cast<size_t>(index) >= pageCount() || !pageAt(static_cast<size_t>(index))) return;
    engine::ui::PageView::scrollToPage(index, duration);
}

void PageViewEx::scrollToNextPage(float duration, bool resetTimer) {
    const long next = currentPageIndex() + 1;
    // Wraps by places in the row, copies included, not by logical pages.
    scrollToPage(next >= static_cast<long>(pageCount()) ? 0 : static_cast<int>(next), duration);
    if (resetTimer) autoScrollReset();
}

void PageViewEx::scrollToPrevPage(float duration, bool resetTimer) {
    const long previous = currentPageIndex() - 1;
    scrollToPage(previous < 0 ? static_cast<int>(pageCount()) - 1 : static_cast<int>(previous), duration);
    if (resetTimer) autoScrollReset();
}

int PageViewEx::changePageForLoop(int page) {
    if (!loopFlag_) return 0;
    const int diff = page - pageIndex_;
    if (diff != 0) {
        // With 4 pages and page 0 in view, the row is [3, 0, 1, 2]. Going to page 2 moves two
        // pages to the end, giving [1, 2, 3, 0], so page 2 stands at place 1.
        rotatePages(diff);
        viewPagePosition_ = 1;
        scrollToPage(1, 0);
    }
    pageIndex_ = wrapPage(page);
    return pageIndex_;
}

void PageViewEx::pageViewCallback(engine::ui::PageView*, engine::ui::PageViewEvent type) {
    if (type != engine::ui::PageViewEvent::Turning) return;
    const int index = static_cast<int>(currentPageIndex());
    // The turn's signed length in places. It is 0 when the view settles where it was, in which
    // case the marker hook stays silent but the scroll callback still runs.
    const int diff = index - viewPagePosition_;
    if (!loopFlag_) {
        viewPagePosition_ = index;
    } else if (diff != 0) {
        // Turning from place 1 to 2 moves the front page to the end, which shifts the page now in
        // view back to place 1. The scroll that follows returns there, so the content appears
        // unchanged.
        rotatePages(diff);
        scrollToPage(viewPagePosition_, 0);
    }
    if (diff != 0 && markerHook_) {
        // Runs a copy, so a hook that replaces markerHook_ does not destroy the function being
        // executed. The scroll callback is copied for the same reason.
        MarkerHook hook = markerHook_;
        hook(diff);
    }
    pageIndex_ = wrapPage(pageIndex_ + diff);
    if (scrollCallback_) {
        ScrollCallback callback = scrollCallback_;
        callback(pageIndex_);
    }
}

// ---- automatic paging ----

void PageViewEx::scheduleAutoScroll() {
    // The first step, too, comes a full interval later.
    schedule([this](float dt) { autoScrollProc(dt); }, autoScrollInterval_, kAutoScrollKey, -1, autoScrollInterval_);
}

void PageViewEx::autoScroll(float duration, float interval) {
    // The flag has to be set first; otherwise the duration and interval are not even stored.
    if (!autoScrollFlag_) return;
    autoScrollDuration_ = duration;
    autoScrollInterval_ = interval;
    scheduleAutoScroll();
}

void PageViewEx::autoScrollStop() {
    if (autoScrollFlag_) unschedule(kAutoScrollKey);
}

void PageViewEx::autoScrollReset() {
    if (!autoScrollFlag_) return;
    unschedule(kAutoScrollKey);
    scheduleAutoScroll();
}

void PageViewEx::autoScrollProc(float) {
    // No timer reset is asked for, since this step comes from the repeating schedule itself.
    if (autoScrollFlag_) scrollToNextPage(autoScrollDuration_, false);
}

void PageViewEx::addEventListenerPageView(engine::RefCounted* target, PageTurnListener selector) {
    listenerTarget_ = target;
    listener_ = std::move(selector);
}

// ---- touch ----

bool PageViewEx::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!engine::ui::PageView::onTouchBegan(touch, event)) return false;
    // Paging pauses while a finger is down, but only once the base view has accepted the touch.
    if (autoScrollFlag_) unschedule(kAutoScrollKey);
    moved_ = false;
    return true;
}

void PageViewEx::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Moves are held back from the base view until one passes the check. From then on the rest of
    // the touch goes through unfiltered, even if the finger returns to its start.
    if (!moved_) {
        if (!SystemUtils::touchMovedCheck(touch)) return;
        moved_ = true;
    }
    engine::ui::PageView::onTouchMoved(touch, event);
}

void PageViewEx::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Callbacks run during the base handler may release the view, so this handle keeps it alive
    // for the check below.
    engine::Handle<PageViewEx> keep(this);
    engine::ui::PageView::onTouchEnded(touch, event);
    // A view taken off the scene in the meantime gets no new timer. Otherwise a full interval
    // passes before the next automatic turn.
    if (autoScrollFlag_ && isRunning()) scheduleAutoScroll();
}

void PageViewEx::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::Handle<PageViewEx> keep(this);
    engine::ui::PageView::onTouchCancelled(touch, event);
    if (autoScrollFlag_ && isRunning()) scheduleAutoScroll();
}
