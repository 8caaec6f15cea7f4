#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class PageView;

// What a page view reports (the numbers are part of the contract).
enum class PageViewEvent { Turning = 0 };

// A horizontal row of pages, each the size of the view, shown one at a time. A drag moves the
// row; releasing it past the threshold (half the view's width unless a custom threshold is set)
// turns to the neighbouring page, otherwise the row slides back. Every scroll to a page reports
// Turning when it arrives, the current index already updated.
class PageView : public ScrollView {
public:
    using PageCallback = std::function<void(PageView*, PageViewEvent)>;
    static constexpr float kDefaultTurnDuration = 0.3f;

    // creation
    static PageView* create();
    bool init() override;
    PageView() = default;

    // pages
    void addPage(Panel* page);
    // An index past the end appends.
    void insertPage(Panel* page, size_t index);
    void removePage(Panel* page);
    void removePageAtIndex(size_t index);
    void removeAllPages();
    // Moves the page at `from` to the place `to` (clamped to the last) without taking it out of
    // the tree, so its actions, schedules and listeners run on. The page in view stays in view:
    // the current index follows it, and a turn under way ends there at once, unreported.
    void movePage(size_t from, size_t to);
    const std::vector<Panel*>& pages() const { return pages_; }
    size_t pageCount() const { return pages_.size(); }
    Panel* pageAt(size_t index) const { return index < pages_.size() ? pages_[index] : nullptr; }

    // turning
    long currentPageIndex() const { return current_; }
    // Shows the page at once, without an event.
    void setCurrentPageIndex(long index);
    // Scrolls to the page over `duration`; 0 lands at the next frame. Out of range: nothing.
    void scrollToPage(long index, float duration = kDefaultTurnDuration);
    void scrollToNextPage(float duration = kDefaultTurnDuration);
    void scrollToPreviousPage(float duration = kDefaultTurnDuration);
    // The drag (points) past which a release turns the page; 0 or less: half the view.
    void setCustomScrollThreshold(float threshold) { threshold_ = threshold; }
    float customScrollThreshold() const { return threshold_; }
    bool isUsingCustomScrollThreshold() const { return threshold_ > 0; }
    void setPageEventCallback(PageCallback callback) { pageCallback_ = std::move(callback); }

    void setContentSize(const Size& size) override;
    void update(float dt) override;

protected:
    void handlePressLogic(Touch* touch) override;
    void handleReleaseLogic(Touch* touch) override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;
    void copyClonedWidgetChildren(const Widget* from) override;

private:
    void layoutPages();
    float pageOffset(long index) const;

    std::vector<Panel*> pages_;  // children of the inner container
    long current_ = 0;
    float threshold_ = 0;
    bool turning_ = false;  // a scroll to a page is under way; Turning follows its end
    PageCallback pageCallback_;
};

}  // namespace engine::ui
