#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "ui/ScrollBar.h"

class Scale3Sprite;

// A bar along the bottom of a horizontally scrolled view, following its scroll position every
// frame as ScrollBar does along y. While the content fits in the view the thumb spans the whole
// track. Put it in the view's parent (it is placed at the view's position in that space).
class ScrollBarHorizontal : public engine::Layer {
public:
    static constexpr const char* kImagePathDefault = "image/scrollView/scrollBar/bar_horizontal.png";
    static constexpr const char* kImageBgPathDefault = "image/scrollView/scrollBar/bg_horizontal.png";

    // creation: `below` hangs the bar under the view's lower edge, else it lies just inside it.
    static ScrollBarHorizontal* create(engine::ui::TableView* table, const std::string& image, bool below);
    static ScrollBarHorizontal* create(engine::ui::ScrollLayer* view, const std::string& image, bool below);
    static ScrollBarHorizontal* create(engine::ui::ScrollView* view, const std::string& image, bool below);
    bool init(engine::ui::TableView* table, const std::string& image, bool below);
    bool init(engine::ui::ScrollLayer* view, const std::string& image, bool below);
    bool init(engine::ui::ScrollView* view, const std::string& image, bool below);
    using engine::Layer::init;
    ScrollBarHorizontal() = default;

    // the bar
    void barCreate(const std::string& image, bool below);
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
    bool attach(const ScrollBar::Target& target, const std::string& image, bool below);
    void setThumb(float length, float x);
    void placeParts();

    ScrollBar::Target target_;
    engine::Size viewSize_;
    engine::Size viewContentSize_;
    int cellCount_ = 0;
    Scale3Sprite* track_ = nullptr;  // child
    Scale3Sprite* thumb_ = nullptr;  // child
    float thumbLength_ = 0;
    float travel_ = 0;
    float range_ = 0;
    float thumbBody_ = 0;
    float viewRight_ = 0;
    float viewLeft_ = 0;
};
