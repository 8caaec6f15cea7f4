#pragma once

#include "engine/Geometry.h"
#include "engine/Scene.h"

// The tutorial's darkening: four black panels around a rectangular hole in the design area. At
// rest they wait just outside the design area, so nothing is darkened; a hole of zero size
// darkens all of it. The panels are as large as the window, so they also cover the margins
// outside the design area.
class TutorialMaskLayer : public engine::Layer {
public:
    static constexpr uint8_t kOpacity = 204;
    static constexpr float kMoveDuration = 0.5f;

    static TutorialMaskLayer* create();
    bool init() override;
    TutorialMaskLayer() = default;

    // Nothing darkened.
    void reset();
    // Everything but `hole` (points, y up, on the design area) darkened; animated over 0.5 s.
    void maskingWithRect(const engine::Rect& hole, bool animated);

    engine::Node* topPanel() const { return top_; }
    engine::Node* bottomPanel() const { return bottom_; }
    engine::Node* leftPanel() const { return left_; }
    engine::Node* rightPanel() const { return right_; }

private:
    engine::Node* addMaskLayer();

    engine::Size visibleSize_;
    // borrowed: children of this layer
    engine::Node* top_ = nullptr;
    engine::Node* bottom_ = nullptr;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
};
