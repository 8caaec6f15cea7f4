/*
 * Stretches, turns and anchors the road picture between two points, so that growing it later takes
 * no more than running its horizontal scale up from 0.
 */
#include "quest/StageRoad.h"

#include <cmath>

#include "engine/Scale.h"

StageRoad* StageRoad::create(const engine::Vec2& from, const engine::Vec2& to) {
    return engine::createObject<StageRoad>(from, to);
}

float StageRoad::rotationOf(const engine::Vec2& from, const engine::Vec2& to) {
    // The negative factor turns the counter-clockwise angle into a clockwise one: a road straight
    // up gives about 1.5708 * -57.3248 + 360 = 269.95.
    const double a = std::atan2(static_cast<double>(to.y) - from.y, static_cast<double>(to.x) - from.x);
    return static_cast<float>(a * kDegreesPerRadian + 360.0);
}

bool StageRoad::init(const engine::Vec2& from, const engine::Vec2& to) {
    if (!engine::ui::ImageView::init()) return false;
    loadTexture(kImage);
    // The map's fades reach the picture inside.
    setCascadeOpacity(true);
    const float width = contentSize().width;
    if (width <= 0) return false;
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    setScaleX(d / width);
    setRotation(rotationOf(from, to));
    setAnchor({0.0f, 0.5f});
    setPosition({from.x, from.y - kDrop});
    return true;
}

void StageRoad::createRoad(float duration) {
    setVisible(true);
    // The scale from init holds the road's length, so it is read before being zeroed.
    const float sx = scaleX();
    const float sy = scaleY();
    setScaleX(0);
    runAction(engine::Scale::to(duration, sx, sy));
}
