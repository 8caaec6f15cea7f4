#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

class Scale3Sprite;

// A vertical bar beside a table view or scroll view that follows its scroll position every
// frame: the thumb's length shows how much of the content is in view, and it shrinks against
// the end of the track while the view bounces past its top or bottom. Hidden while the content
// fits in the view. Put it in the view's parent (its geometry is taken in that space).
class ScrollBar : public engine::Layer {
public:
    static constexpr const char* kImagePathDefault = "image/scrollView/scrollBar/bar_vertical.png";
    static constexpr const char* kImageBgPathDefault = "image/scrollView/scrollBar/bg_vertical.png";
    // The share of a bar image that stretches; the rest is its two rounded ends.
    static constexpr float kBodyRatio = 0.9f;

    // The view a bar follows: an older-kind scroll view (a table view among them) or a widget
    // scroll view. The bar holds a reference to it, so a view removed before its bar is still
    // there for the bar's last frames.
    class Target {
    public:
        Target() = default;
        Target(engine::ui::ScrollLayer* layer, bool table);
        explicit Target(engine::ui::ScrollView* view);

        bool isSet() const { return layer_ || widget_; }
        bool isTable() const { return table_; }
        engine::ui::TableView* table() const;
        engine::Size viewSize() const;
        // The scrolled content as the view holds it (its container).
        engine::Size contentSize() const;
        engine::Vec2 contentOffset() const;
        // The view's box and position, in its parent's space.
        engine::Rect boundingBox() const;
        engine::Vec2 position() const;
        // Tables only; 0 without a data source.
        int cellCount() const;
        // The sum of every cell's height (vertical) or the uniform cell width times the count.
        float cellsLength(bool vertical) const;
        // Whether the view's or its content's size, or a table's cell count, differ from those.
        bool changedFrom(const engine::Size& viewSize, const engine::Size& contentSize, int cellCount) const;

    private:
        engine::Handle<engine::ui::ScrollLayer> layer_;
        engine::Handle<engine::ui::ScrollView> widget_;
        bool table_ = false;
    };

    // The thumb along its axis: its resting length, how far it travels and the scroll range.
    struct Thumb {
        float length = 0;
        float travel = 0;
        float range = 0;
        // Content that fits (an empty view included) gets a full-length thumb and no travel.
        static Thumb measure(float view, float content);
        // The thumb's body length (x) and its offset from the track's start (y) at the scroll
        // fraction p, which leaves 0..1 while the view bounces: past 1 the thumb keeps its far
        // end at the track's end and gives up length, below 0 it keeps its near end.
        engine::Vec2 at(float p) const;
    };

    // creation: `outside` puts the bar to the right of the view, else just inside its right
    // edge; `margin` is the gap to that edge.
    static ScrollBar* create(engine::ui::TableView* table, const std::string& image, bool outside, float margin);
    static ScrollBar* create(engine::ui::ScrollLayer* view, const std::string& image, bool outside, float margin);
    static ScrollBar* create(engine::ui::ScrollView* view, const std::string& image, bool outside, float margin);
    bool init(engine::ui::TableView* table, const std::string& image, bool outside, float margin);
    bool init(engine::ui::ScrollLayer* view, const std::string& image, bool outside, float margin);
    bool init(engine::ui::ScrollView* view, const std::string& image, bool outside, float margin);
    using engine::Layer::init;
    ScrollBar() = default;

    // the bar
    void barCreate(const std::string& image, bool outside, float margin);
    void barInit();
    void update(float dt) override;

    // state
    bool isTable() const { return target_.isTable(); }
    const engine::Size& viewSize() const { return viewSize_; }
    const engine::Size& viewContentSize() const { return viewContentSize_; }
    int cellCount() const { return cellCount_; }
    Scale3Sprite* track() const { return track_; }
    Scale3Sprite* thumb() const { return thumb_; }
    float thumbLength() const { return thumbLength_; }
    float travel() const { return travel_; }
    float scrollRange() const { return range_; }
    // The thumb's body length as it stands (shorter than thumbLength while bouncing).
    float thumbBodyLength() const { return thumbBody_; }

private:
    bool attach(const Target& target, const std::string& image, bool outside, float margin);
    void setThumb(float length, float y);

    Target target_;
    engine::Size viewSize_;
    engine::Size viewContentSize_;
    int cellCount_ = 0;
    Scale3Sprite* track_ = nullptr;  // child
    Scale3Sprite* thumb_ = nullptr;  // child
    float thumbLength_ = 0;
    float travel_ = 0;
    float range_ = 0;
    float thumbBody_ = 0;
    float viewTop_ = 0;
    float viewBottom_ = 0;
};
