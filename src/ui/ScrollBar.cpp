/*
 * Follows a scroll view or table and draws a track with a thumb that mirrors the scroll state.
 * Target hides which kind of view is behind it; barInit reads it into cached sizes, Thumb::measure
 * derives length, travel and range, and Thumb::at places the thumb for a scroll fraction. attach
 * builds the parts once through barCreate, and update then runs each frame, measuring again only
 * when the target's sizes or cell count differ from the cached ones.
 */
#include "ui/ScrollBar.h"

#include <climits>

#include "engine/ui/TableViewDataSource.h"
#include "ui/Scale3Sprite.h"

// ---- the followed view ----

ScrollBar::Target::Target(engine::ui::ScrollLayer* layer, bool table)
    : layer_(layer), table_(table && dynamic_cast<engine::ui::TableView*>(layer) != nullptr) {}

ScrollBar::Target::Target(engine::ui::ScrollView* view) : widget_(view) {}

engine::ui::TableView* ScrollBar::Target::table() const {
    // table_ is true only if the constructor's dynamic_cast succeeded, so the static_cast needs no
    // check of its own.
    return table_ ? static_cast<engine::ui::TableView*>(layer_.get()) : nullptr;
}

engine::Size ScrollBar::Target::viewSize() const {
    if (layer_) return layer_->viewSize();
    return widget_ ? widget_->contentSize() : engine::Size();
}

engine::Size ScrollBar::Target::contentSize() const {
    if (layer_) return layer_->containerSize();
    return widget_ ? widget_->innerContainerSize() : engine::Size();
}

engine::Vec2 ScrollBar::Target::contentOffset() const {
    if (layer_) return layer_->contentOffset();
    return widget_ ? widget_->innerContainerPosition() : engine::Vec2();
}

engine::Rect ScrollBar::Target::boundingBox() const {
    if (layer_) return layer_->boundingBox();
    return widget_ ? widget_->boundingBox() : engine::Rect();
}

engine::Vec2 ScrollBar::Target::position() const {
    if (layer_) return layer_->position();
    return widget_ ? widget_->position() : engine::Vec2();
}

int ScrollBar::Target::cellCount() const {
    engine::ui::TableView* view = table();
    if (!view || !view->dataSource()) return 0;
    size_t count = view->dataSource()->numberOfCellsInTableView(view);
    return count > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

float ScrollBar::Target::cellsLength(bool vertical) const {
    engine::ui::TableView* view = table();
    if (!view || !view->dataSource()) return 0;
    engine::ui::TableViewDataSource* source = view->dataSource();
    const int count = cellCount();
    // Widths are taken as uniform from a single call; heights may differ, so the loop below asks
    // for each cell.
    if (!vertical) return source->cellSizeForTable(view).width * static_cast<float>(count);
    float total = 0;
    for (int i = 0; i < count; ++i) total += source->tableCellSizeForIndex(view, static_cast<size_t>(i)).height;
    return total;
}

bool ScrollBar::Target::changedFrom(const engine::Size& viewSize, const engine::Size& contentSize,
                                    int cellCount) const {
    if (!(this->viewSize() == viewSize) || !(this->contentSize() == contentSize)) return true;
    return isTable() && this->cellCount() != cellCount;
}

// ---- creation ----

ScrollBar* ScrollBar::create(engine::ui::TableView* table, const std::string& image, bool outside, float margin) {
    return engine::createObject<ScrollBar>(table, image, outside, margin);
}

ScrollBar* ScrollBar::create(engine::ui::ScrollLayer* view, const std::string& image, bool outside, float margin) {
    return engine::createObject<ScrollBar>(view, image, outside, margin);
}

ScrollBar* ScrollBar::create(engine::ui::ScrollView* view, const std::string& image, bool outside, float margin) {
    return engine::createObject<ScrollBar>(view, image, outside, margin);
}

// The table flag is set before the first measure, so that the bar is right from its first frame.
bool ScrollBar::init(engine::ui::TableView* table, const std::string& image, bool outside, float margin) {
    return table && attach(Target(table, true), image, outside, margin);
}

bool ScrollBar::init(engine::ui::ScrollLayer* view, const std::string& image, bool outside, float margin) {
    // With the flag false, a table view passed as a plain ScrollLayer is measured by its
    // container, not by its data source.
    return view && attach(Target(view, false), image, outside, margin);
}

bool ScrollBar::init(engine::ui::ScrollView* view, const std::string& image, bool outside, float margin) {
    return view && attach(Target(view), image, outside, margin);
}

bool ScrollBar::attach(const Target& target, const std::string& image, bool outside, float margin) {
    if (!engine::Layer::init()) return false;
    // Placed by its anchor (a top corner), unlike a plain layer.
    setAnchorIgnoredForPosition(false);
    target_ = target;
    barCreate(image, outside, margin);
    // barCreate returns nothing; it sets both pointers or neither, so null here means a part could
    // not be created.
    if (!track_ || !thumb_) return false;
    scheduleUpdate();
    return true;
}

// ---- the bar ----

void ScrollBar::barInit() {
    viewSize_ = target_.viewSize();
    viewContentSize_ = target_.contentSize();
    if (target_.isTable()) {
        cellCount_ = target_.cellCount();
        viewContentSize_.height = target_.cellsLength(true);
    }
    const float view = viewSize_.height;
    const Thumb thumb = Thumb::measure(view, viewContentSize_.height);
    thumbLength_ = thumb.length;
    travel_ = thumb.travel;
    range_ = thumb.range;
    const engine::Rect box = target_.boundingBox();
    viewBottom_ = box.origin.y;
    viewTop_ = box.origin.y + view;
}

void ScrollBar::barCreate(const std::string& image, bool outside, float margin) {
    // Comes first: the sizes it caches are used for the layer, the track and the thumb below.
    barInit();
    Scale3Sprite* track = Scale3Sprite::create(kImageBgPathDefault, kBodyRatio, Scale3Sprite::kDirectionVertical);
    Scale3Sprite* thumb = Scale3Sprite::create(image, kBodyRatio, Scale3Sprite::kDirectionVertical);
    if (!track || !thumb) return;
    track_ = track;
    thumb_ = thumb;

    const float width = track_->part(Scale3Sprite::kPartsBody)->contentSize().width;
    setContentSize({width, viewSize_.height});
    const engine::Rect box = target_.boundingBox();
    const engine::Vec2 corner(box.origin.x + viewSize_.width, box.origin.y + viewSize_.height);
    // For a view whose right edge is at x = 300 and a margin of 5, the bar's left edge is at 305
    // outside, its right edge at 295 inside.
    if (outside) {
        setAnchor({0, 1});
        setPosition(corner.x + margin, corner.y);
    } else {
        setAnchor({1, 1});
        setPosition(corner.x - margin, corner.y);
    }

    // Stretching leaves the sprite's content size alone, so the anchor is at the bottom, the end
    // that stays put.
    track_->setAnchor({0.5f, 0});
    track_->setPosition(width * 0.5f, 0);
    track_->setBodySize(viewSize_.height);
    addChild(track_);
    thumb_->setAnchor({0.5f, 0});
    addChild(thumb_);
    setThumb(thumbLength_, travel_);
    update(0);
}

ScrollBar::Thumb ScrollBar::Thumb::measure(float view, float content) {
    Thumb thumb;
    // View 200 and content 800 give length 50, travel 150 and range 600. An empty view with no
    // content takes the first branch, which keeps 0 / 0 out of the length.
    thumb.length = content <= view ? view : view * (view / content);
    thumb.travel = view - thumb.length;
    thumb.range = content - view;
    return thumb;
}

engine::Vec2 ScrollBar::Thumb::at(float p) const {
    // With length 50 and travel 150, p = 1.1 gives over = 15: length 35 at y 165, so the far end
    // stays at 200. p = -0.1 also leaves length 35, at y 0.
    if (p > 1) {
        const float over = (p - 1) * travel;
        return {length - over, travel + over};
    }
    if (p < 0) return {length + p * travel, 0};
    return {length, p * travel};
}

void ScrollBar::setThumb(float length, float y) {
    thumbBody_ = length;
    thumb_->setBodySize(length);
    thumb_->setPosition(contentSize().width * 0.5f, y);
}

void ScrollBar::update(float) {
    if (!track_ || !thumb_) return;
    if (target_.changedFrom(viewSize_, viewContentSize_, cellCount_)) {
        barInit();
        setContentSize({contentSize().width, viewSize_.height});
        const engine::Rect box = target_.boundingBox();
        // The anchor is a top corner, so y is the view's upper edge; x stays where barCreate put
        // it.
        setPositionY(box.origin.y + viewSize_.height);
        track_->setPosition(contentSize().width * 0.5f, 0);
        track_->setBodySize(viewSize_.height);
        setThumb(thumbLength_, travel_);
    }
    // This also keeps a zero range_ out of the division below: travel_ is positive only when the
    // content exceeds the view, and then range_ is positive too.
    if (travel_ <= 0) {
        setVisible(false);
        return;
    }
    // Needed every frame, as the content may have outgrown the view since the bar was hidden.
    setVisible(true);

    // 1 with the top of the content in view, 0 with its bottom; beyond while bouncing.
    const engine::Vec2 placed = Thumb{thumbLength_, travel_, range_}.at(-target_.contentOffset().y / range_);
    // With a range of 600, an offset of -600 gives p = 1 and -300 gives 0.5, which is y 75 for a
    // travel of 150.
    setThumb(placed.x, placed.y);
}
