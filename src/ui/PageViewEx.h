#pragma once

#include <functional>
#include <vector>

#include "engine/RefCounted.h"
#include "engine/ui/PageView.h"
#include "ui/PageViewMarkerDirection.h"

template <class T>
class PageViewMarker;

// The layout-file family of scroll views: an engine::ui::PageView with a logical page index
// and a callback for it, endless (looping) paging, timed automatic paging, a hook for a row
// of page markers, and a touch filter that ignores moves of 5 points or less.
//
// Looping keeps a neighbour on each side of the page in view: the pages run [last, first,
// second, ...] with the first in view at place 1, and each turn moves a page from one end to the
// other and comes back to place 1, so the same content stays in sight with new neighbours. One
// or two pages are built two or four times over so that there is always a neighbour.
class PageViewEx : public engine::ui::PageView {
public:
    using ScrollCallback = std::function<void(int page)>;
    // The signed number of pages a turn moved.
    using MarkerHook = std::function<void(int diff)>;
    using PageTurnListener = std::function<void(engine::RefCounted*, engine::ui::PageViewEvent)>;

    static constexpr float kScrollToPageDefaultDuration = 0.2f;
    static constexpr float kAutoScrollToPageDefaultDuraion = 1.0f;
    static constexpr float kAutoScrollToPageDefaultInterval = 2.0f;
    // The schedule key of the automatic step.
    static constexpr const char* kAutoScrollKey = "autoScrollProc";

    // creation: the view is inert until reloadData
    PageViewEx() = default;
    ~PageViewEx() override;

    // pages
    // Builds every page again from createPage; the page view shows the first.
    void reloadData();
    // The same, with a row of markers of type T (a PageViewMarkerNodeBase) beside the view:
    // the markers go into the view's parent, `offset` from the view's position less half a
    // marker, `spacing` apart along the direction.
    template <class T>
    void reloadData(PageViewMarkerDirection direction, const engine::Vec2& offset, float spacing);
    // Takes the page at place `from` out of the row and puts it at place `to`.
    void replacePage(int from, int to);
    // Out of range: nothing. A duration of 0 lands in the next frame.
    void scrollToPage(int index, float duration);
    void changePage(int index) { scrollToPage(index, 0); }
    // Past the last page to the first, before the first to the last; `resetTimer` restarts the
    // automatic paging's interval.
    void scrollToNextPage(float duration, bool resetTimer);
    void scrollToPrevPage(float duration, bool resetTimer);
    // Looping only (0 otherwise): shows the logical page at once, without the scroll callback.
    int changePageForLoop(int page);

    // automatic paging (all of it only while the auto-scroll flag is set)
    void autoScroll(float duration, float interval);
    void autoScrollStop();
    // A full interval passes before the next step.
    void autoScrollReset();
    void autoScrollProc(float dt);

    // The engine's old-style page-turn listener, kept and not called.
    void addEventListenerPageView(engine::RefCounted* target, PageTurnListener selector);

    // state
    virtual bool getAutoScrollFlg() const { return autoScrollFlag_; }
    virtual void setAutoScrollFlg(bool flag) { autoScrollFlag_ = flag; }
    virtual bool getLoopFlg() const { return loopFlag_; }
    virtual void setLoopFlg(bool flag) { loopFlag_ = flag; }
    virtual int getPageIndex() const { return pageIndex_; }
    virtual const ScrollCallback& getScrollCallback() const { return scrollCallback_; }
    virtual void setScrollCallback(ScrollCallback callback) { scrollCallback_ = std::move(callback); }
    // The number of real pages of the last reloadData (without the loop's copies).
    int pageNumber() const { return pageCount_; }
    // The place in the row that the turn handler last saw in view.
    int viewPagePosition() const { return viewPagePosition_; }
    float autoScrollDuration() const { return autoScrollDuration_; }
    float autoScrollInterval() const { return autoScrollInterval_; }
    void setMarkerHook(MarkerHook hook) { markerHook_ = std::move(hook); }

    // The page view's turn report.
    virtual void pageViewCallback(engine::ui::PageView* sender, engine::ui::PageViewEvent type);

    // the touch handlers
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled touch gives the automatic paging back, as a release does.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    // what a subclass supplies
    virtual engine::ui::Panel* createPage(int index) = 0;
    virtual int createPageNumber() = 0;

private:
    void addBuiltPage(engine::ui::Panel* page);
    // Moves |diff| pages from one end of the row to the other: from the front to the end for a
    // forward turn (diff > 0), from the end to the front for a backward one.
    void rotatePages(int diff);
    int wrapPage(int page) const;
    void scheduleAutoScroll();

    float autoScrollDuration_ = kAutoScrollToPageDefaultDuraion;
    float autoScrollInterval_ = kAutoScrollToPageDefaultInterval;
    int viewPagePosition_ = 0;
    int pageCount_ = 0;
    MarkerHook markerHook_;
    bool moved_ = false;
    bool autoScrollFlag_ = false;
    bool loopFlag_ = false;
    int pageIndex_ = 0;
    ScrollCallback scrollCallback_;
    std::vector<engine::Handle<engine::ui::Panel>> builtPages_;
    engine::RefCounted* listenerTarget_ = nullptr;  // borrowed
    PageTurnListener listener_;
};

#include "ui/PageViewMarker.h"

template <class T>
void PageViewEx::reloadData(PageViewMarkerDirection direction, const engine::Vec2& offset, float spacing) {
    reloadData();
    PageViewMarker<T>* row = PageViewMarker<T>::create();
    if (!row) return;
    row->createMarker(this, pageCount_, direction, offset, spacing);
    addChild(row);
    engine::Handle<PageViewMarker<T>> held(row);
    markerHook_ = [held](int diff) { held->scrollFunc(diff); };
}
