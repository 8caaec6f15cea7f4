#pragma once

#include "engine/ui/ImageView.h"

// The road between two stage icons: the road picture stretched from one point to the other and
// turned to face it, able to grow out of its start point.
class StageRoad : public engine::ui::ImageView {
public:
    static constexpr const char* kImage = "image/storyV2/road.png";
    // The turn's factor is 180 / 3.14, not 180 / pi: roads are drawn as they always were.
    static constexpr double kDegreesPerRadian = -57.324840764331206;
    static constexpr float kDrop = 25.0f;

    static StageRoad* create(const engine::Vec2& from, const engine::Vec2& to);
    bool init(const engine::Vec2& from, const engine::Vec2& to);
    StageRoad() = default;

    // Shows the road and grows it from its start point over the duration.
    void createRoad(float duration);
    // The rotation a road from `from` to `to` takes.
    static float rotationOf(const engine::Vec2& from, const engine::Vec2& to);
};
