/*
 * Lays pages side by side in the scroll view's inner container and shows one by moving that
 * container left by whole view widths. current_ names the page in view or, during a turn, the one
 * being scrolled to. A turn begins in scrollToPage, often from a released drag, and ends in
 * update, which reports it once the automatic scroll has stopped. turning_ links the two and also
 * keeps layoutPages from moving the row under a running scroll.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine::ui {

PageView* PageView::create() { return createObject<PageView>(); }

bool PageView::init() {
    if (!ScrollView::init()) return false;
    setDirection(ScrollDirection::Horizontal);
    setBounceEnabled(true);
    setInertiaScrollEnabled(false);
    return true;
}

void PageView::addPage(Panel* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Panel* page, size_t index) {
    if (!page || page->parent()) return;
    index = std::min(index, pages_.size());
    pages_.insert(pages_.begin() + static_cast<long>(index), page);
    ScrollView::addChild(page, 0);
    layoutPages();
}

void PageView::removePage(Panel* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    pages_.erase(it);
    ScrollView::removeChild(page, true);
    layoutPages();
}

void PageView::removePageAtIndex(size_t index) {
    if (index < pages_.size()) removePage(pages_[index]);
}

void PageView::removeAllPages() {
    std::vector<Panel*> pages;
    pages.swap(pages_);
    for (Panel* page : pages) ScrollView::removeChild(page, true);
    current_ = 0;
    layoutPages();
}

void PageView::movePage(size_t from, size_t to) {
    if (from >= pages_.size()) return;
    to = std::min(to, pages_.size() - 1);
    // The page in view is remembered by pointer, because the move can shift its index. With pages
    // A, B, C and B in view, moving 0 to 2 gives B, C, A and current_ goes from 1 to 0.
    Panel* shown = pageAt(static_cast<size_t>(current_));
    Panel* page = pages_[from];
    pages_.erase(pages_.begin() + static_cast<long>(from));
    pages_.insert(pages_.begin() + static_cast<long>(to), page);
    current_ = std::find(pages_.begin(), pages_.end(), shown) - pages_.begin();
    // The running scroll aims at an offset that may now belong to another page, so it is dropped
    // and layoutPages puts the row in place.
    if (turning_) {
        stopAutoScroll();
        turning_ = false;
    }
    layoutPages();
}

// Negative because the container moves left to reveal later pages: page 2 of a view 400 wide sits
// at -800.
float PageView::pageOffset(long index) const { return -static_cast<float>(index) * contentSize().width; }

void PageView::layoutPages() {
    if (!innerContainer()) return;
    Size view = contentSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        Panel* page = pages_[i];
        page->setContentSize(view);
        Vec2 anchor = page->isAnchorIgnoredForPosition() ? Vec2() : page->anchor();
        page->setPosition({static_cast<float>(i) * view.width + anchor.x * view.width, anchor.y * view.height});
    }
    // At least one page wide, so an empty view still has a container of its own size.
    setInnerContainerSize({view.width * static_cast<float>(std::max<size_t>(1, pages_.size())), view.height});
    if (pages_.empty()) current_ = 0;
    else current_ = std::clamp<long>(current_, 0, static_cast<long>(pages_.size()) - 1);
    if (!turning_) setInnerContainerPosition({pageOffset(current_), 0});
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::setCurrentPageIndex(long index) {
    if (index < 0 || index >= static_cast<long>(pages_.size())) return;
    // A scroll left running would carry the row away from the new page, and with turning_ still
    // set update would report a turn.
    stopAutoScroll();
    turning_ = false;
    current_ = index;
    setInnerContainerPosition({pageOffset(index), 0});
}

void PageView::scrollToPage(long index, float duration) {
    if (index < 0 || index >= static_cast<long>(pages_.size())) return;
    // Changed at the start and not on arrival, so two quick calls to scrollToNextPage from page 0
    // lead to page 2.
    current_ = index;
    turning_ = true;
    // A zero duration still lands through the frame loop, so the turn is reported from there.
    startAutoScrollTo({pageOffset(index), 0}, std::max(duration, 1e-6f), false);
}

void PageView::scrollToNextPage(float duration) { scrollToPage(current_ + 1, duration); }

void PageView::scrollToPreviousPage(float duration) { scrollToPage(current_ - 1, duration); }

void PageView::update(float dt) {
    ScrollView::update(dt);
    if (!turning_ || isAutoScrolling()) return;
    // Cleared before the callback, which may itself start the next turn.
    turning_ = false;
    if (pageCallback_) {
        // The callback may release this view or set another callback; the handle and the copy keep
        // both alive until the call returns.
        Handle<PageView> keep(this);
        PageCallback callback = pageCallback_;
        callback(this, PageViewEvent::Turning);
    }
}

void PageView::handlePressLogic(Touch* touch) {
    // A finger that catches the row mid-turn ends that turn; its release starts the next one.
    turning_ = false;
    ScrollView::handlePressLogic(touch);
}

void PageView::handleReleaseLogic(Touch* touch) {
    // Read before the base call, so that the answer is the state at the moment of release.
    bool wasDragging = isDragging();
    ScrollView::handleReleaseLogic(touch);
    if (!wasDragging || pages_.empty()) return;
    // How far the row lies from its resting place. In a view 400 wide on page 1 (offset -400), a
    // row let go at -650 has moved -250, past the threshold of -200, so page 2 is next.
    float moved = innerContainerPosition().x - pageOffset(current_);
    float threshold = threshold_ > 0 ? threshold_ : contentSize().width / 2;
    long target = current_;
    if (moved < -threshold) target = std::min<long>(current_ + 1, static_cast<long>(pages_.size()) - 1);
    else if (moved > threshold) target = std::max<long>(current_ - 1, 0);
    // Also runs when the target is still the current page; this slides the row back, and the
    // arrival is reported like any other.
    scrollToPage(target, kDefaultTurnDuration);
}

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copySpecialProperties(const Widget* from) {
    ScrollView::copySpecialProperties(from);
    auto* view = dynamic_cast<const PageView*>(from);
    if (!view) return;
    threshold_ = view->threshold_;
    pageCallback_ = view->pageCallback_;
    current_ = view->current_;
}

void PageView::copyClonedWidgetChildren(const Widget* from) {
    auto* view = dynamic_cast<const PageView*>(from);
    if (!view) return;
    for (Panel* page : view->pages_) {
        if (auto* copy = dynamic_cast<Panel*>(page->clone())) addPage(copy);
    }
    layoutPages();
}

}  // namespace engine::ui
