/*
 * Draws a bar along a view's width with the same Target and Thumb arithmetic as ScrollBar, applied
 * to x. attach creates both parts once through barCreate; from then on update runs each frame,
 * moves the thumb, and repeats barInit and placeParts when the view's sizes or cell count change.
 * Unlike the vertical bar, it is not hidden when the content fits.
 */
#include "ui/ScrollBarHorizontal.h"

#include "ui/Scale3Sprite.h"

// ---- creation ----

ScrollBarHorizontal* ScrollBarHorizontal::create(engine::ui::TableView* table, const std::string& image, bool below) {
    return engine::createObject<ScrollBarHorizontal>(table, image, below);
}

ScrollBarHorizontal* ScrollBarHorizontal::create(engine::ui::ScrollLayer* view, const std::string& image, bool below) {
    return engine::createObject<ScrollBarHorizontal>(view, image, below);
}

ScrollBarHorizontal* ScrollBarHorizontal::create(engine::ui::ScrollView* view, const std::string& image, bool below) {
    return engine::createObject<ScrollBarHorizontal>(view, image, below);
}

bool ScrollBarHorizontal::init(engine::ui::TableView* table, const std::string& image, bool below) {
    return table && attach(ScrollBar::Target(table, true), image, below);
}

bool ScrollBarHorizontal::init(engine::ui::ScrollLayer* view, const std::string& image, bool below) {
    return view && attach(ScrollBar::Target(view, false), image, below);
}

bool ScrollBarHorizontal::init(engine::ui::ScrollView* view, const std::string& image, bool below) {
    return view && attach(ScrollBar::Target(view), image, below);
}

bool ScrollBarHorizontal::attach(const ScrollBar::Target& target, const std::string& image, bool below) {
    if (!engine::Layer::init()) return false;
    // Without this the anchor chosen in barCreate would not affect where the layer is placed.
    setAnchorIgnoredForPosition(false);
    target_ = target;
    barCreate(image, below);
    if (!track_ || !thumb_) return false;
    scheduleUpdate();
    return true;
}

// ---- the bar ----

void ScrollBarHorizontal::barInit() {
    viewSize_ = target_.viewSize();
    viewContentSize_ = target_.contentSize();
    if (target_.isTable()) {
        cellCount_ = target_.cellCount();
        // A table's width comes from its cells: 10 cells of 80 make 800, which in a view 200 wide
        // gives a thumb of 50.
        viewContentSize_.width = target_.cellsLength(false);
    }
    const float view = viewSize_.width;
    const ScrollBar::Thumb thumb = ScrollBar::Thumb::measure(view, viewContentSize_.width);
    thumbLength_ = thumb.length;
    travel_ = thumb.travel;
    range_ = thumb.range;
    const engine::Rect box = target_.boundingBox();
    viewLeft_ = box.origin.x;
    viewRight_ = box.origin.x + view;
}

void ScrollBarHorizontal::barCreate(const std::string& image, bool below) {
    barInit();
    Scale3Sprite* track =
        Scale3Sprite::create(kImageBgPathDefault, ScrollBar::kBodyRatio, Scale3Sprite::kDirectionHorizontal);
    Scale3Sprite* thumb = Scale3Sprite::create(image, ScrollBar::kBodyRatio, Scale3Sprite::kDirectionHorizontal);
    // Neither member is set unless both parts exist, which is what attach tests.
    if (!track || !thumb) return;
    track_ = track;
    thumb_ = thumb;
    track_->setAnchor({0, 0.5f});
    thumb_->setAnchor({0, 0.5f});
    addChild(track_);
    addChild(thumb_);
    // With below set, the bar's top left corner is on the view's position and the bar hangs under
    // that point; otherwise its bottom left corner is there and the bar stands on it.
    setAnchor(below ? engine::Vec2(0, 1) : engine::Vec2(0, 0));
    placeParts();
    update(0);
}

// Sizes the layer to the view's width and puts both parts at its left end.
void ScrollBarHorizontal::placeParts() {
    // Taken from the track's body piece, whose own height a horizontal stretch does not change.
    const float height = track_->part(Scale3Sprite::kPartsBody)->contentSize().height;
    setContentSize({viewSize_.width, height});
    setPosition(target_.position());
    track_->setPosition(0, height * 0.5f);
    track_->setBodySize(viewSize_.width);
    setThumb(thumbLength_, 0);
}

void ScrollBarHorizontal::setThumb(float length, float x) {
    thumbBody_ = length;
    thumb_->setBodySize(length);
    thumb_->setPosition(x, contentSize().height * 0.5f);
}

void ScrollBarHorizontal::update(float) {
    if (!track_ || !thumb_) return;
    if (target_.changedFrom(viewSize_, viewContentSize_, cellCount_)) {
        // Order matters: placeParts uses the viewSize_ and thumbLength_ that barInit refreshes.
        barInit();
        placeParts();
    }
    // Content that fits keeps the full-length thumb.
    if (travel_ <= 0) return;

    // 0 with the left end of the content in view, 1 with its right end; beyond while bouncing.
    const engine::Vec2 placed =
        ScrollBar::Thumb{thumbLength_, travel_, range_}.at(-target_.contentOffset().x / range_);
    // For a travel of 150 and a range of 600, an offset of -150 gives p = 0.25 and x = 37.5.
    setThumb(placed.x, placed.y);
}
