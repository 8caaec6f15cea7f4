#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/RefCounted.h"
#include "ui/PageViewMarkerDirection.h"

// A row of page markers of type T (a PageViewMarkerNodeBase made by T::create(page)), one per
// real page of a page view, with the marker of the page in view active. The markers stand in
// the page view's parent (a view without a parent yet gets markers that are kept but not
// shown), centred on the view's position plus an offset; the row itself is a plain node that
// the page view holds, and follows the view's turns through scrollFunc.
template <class T>
class PageViewMarker : public engine::Node {
public:
    static PageViewMarker* create() { return engine::createObject<PageViewMarker>(); }
    using engine::Node::init;

    // One marker for each of `count` pages, page 0 active.
    void createMarker(engine::Node* pageView, int count, PageViewMarkerDirection direction,
                      const engine::Vec2& offset, float spacing) {
        markers_.clear();
        current_ = 0;
        if (!pageView) return;
        for (int i = 0; i < count; ++i) {
            T* marker = T::create(i);
            if (!marker) continue;
            markers_.emplace_back(marker);
            if (engine::Node* parent = pageView->parent()) parent->addChild(marker);
            const engine::Size& size = marker->contentSize();
            const engine::Vec2 base(pageView->positionX() - size.width / 2 + offset.x,
                                    pageView->positionY() - size.height / 2 + offset.y);
            // Even counts straddle the centre: half a step more.
            const float place = static_cast<float>(i - count / 2) + (count % 2 == 0 ? 0.5f : 0.0f);
            if (direction == PageViewMarkerDirection::Horizontal) {
                marker->setPosition(base.x + place * (size.width + spacing), base.y);
            } else {
                marker->setPosition(base.x, base.y + place * (size.height + spacing));
            }
        }
        if (!markers_.empty()) markers_.front()->setActive(true);
    }

    // The view turned `diff` pages (negative: backwards), wrapping past either end.
    void scrollFunc(int diff) {
        const int count = static_cast<int>(markers_.size());
        if (count == 0) return;
        current_ = ((current_ + diff) % count + count) % count;
        for (int i = 0; i < count; ++i) markers_[static_cast<size_t>(i)]->setActive(i == current_);
    }

    // state
    int currentIndex() const { return current_; }
    size_t markerCount() const { return markers_.size(); }
    T* markerAt(size_t index) const { return index < markers_.size() ? markers_[index].get() : nullptr; }

private:
    std::vector<engine::Handle<T>> markers_;
    int current_ = 0;
};
